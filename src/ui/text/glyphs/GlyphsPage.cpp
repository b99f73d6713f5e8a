#include "ui/text/glyphs/GlyphsPage.h"

#include "ui/text/glyphs/CharacterList.h"

#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"

#include <stdexcept>

namespace Nimbra::UI {

std::string GlyphsPage::Path() const {
    return "fonts/" + (owner_ ? owner_->name : std::string("?")) + "/page_" + std::to_string(id);
}

void GlyphsPage::CheckRectangle(const Glyph& g) const {
    if (g.sourcePositionX + g.sourceWidth > width_ || g.sourcePositionY + g.sourceHeight > height_)
        throw std::runtime_error("glyph " + std::to_string(g.unicode) + " lies outside " + Path());
}

void GlyphsPage::Load() {
    if (loaded_) {
        if (!usable()) throw std::runtime_error(failure_);
        return;
    }
    // Marked first, so a page that fails is never read again.
    loaded_ = true;
    const std::string path = Path();
    core::Ref<engine::Texture> texture = Common::Utillities::LoadResource<engine::Texture>(path);
    if (!texture) {
        failure_ = "Characterlist '" + path + "' texture not found";
        throw std::runtime_error(failure_);
    }
    const auto pixels = texture->Pixels();
    const size_t count = static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height());
    const int bytes = engine::BytesPerPixel(texture->Format());
    if (count == 0 || pixels.size() < count * static_cast<size_t>(bytes)) {
        failure_ = "Characterlist '" + path + "' texture read failed. Check read/write flag.\nMessage: " +
                   (count == 0 ? "empty image" : "pixels are not readable");
        throw std::runtime_error(failure_);
    }
    std::vector<uint8_t> alpha(count);
    for (size_t i = 0; i < count; ++i)
        alpha[i] = pixels[i * bytes + (bytes - 1)];
    SetPixels(texture->Width(), texture->Height(), std::move(alpha));
    // The asset is not needed any more: only the field is copied from.
    Common::Utillities::Resources().Unload(path);
}

void GlyphsPage::SetPixels(int width, int height, std::vector<uint8_t> alpha) {
    loaded_ = true;
    width_ = width;
    height_ = height;
    alpha_ = std::move(alpha);
    failure_.clear();
}

} // namespace Nimbra::UI
