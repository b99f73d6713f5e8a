#include "ui/text/glyphs/GlyphsPage.h"

#include "ui/text/glyphs/CharacterList.h"

#include "engine/assets/FileRead.h"
#include "engine/render/PngAlpha.h"
#include "framework/common/Utillities.h"

#include <optional>
#include <span>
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
    const std::string extensions[] = {"png"};
    std::optional<engine::ContentEntry> file;
    if (Common::Utillities::HasResources())
        file = Common::Utillities::Resources().Index().Find(path, extensions);
    if (!file) {
        failure_ = "Characterlist '" + path + "' texture not found";
        throw std::runtime_error(failure_);
    }
    // Read straight to one byte a texel: a page is only its distance field, and going
    // through a colour texture would hold four times that while loading.
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> alpha;
    int width = 0, height = 0;
    std::string error;
    if (!engine::ReadWholeFile(file->filePath, bytes, error) ||
        !engine::DecodePngAlpha(std::as_bytes(std::span(bytes)), width, height, alpha, error) ||
        alpha.empty()) {
        failure_ = "Characterlist '" + path + "' texture read failed. Check read/write flag.\nMessage: " +
                   (error.empty() ? "empty image" : error);
        throw std::runtime_error(failure_);
    }
    SetPixels(width, height, std::move(alpha));
}

void GlyphsPage::SetPixels(int width, int height, std::vector<uint8_t> alpha) {
    loaded_ = true;
    width_ = width;
    height_ = height;
    alpha_ = std::move(alpha);
    failure_.clear();
}

} // namespace Nimbra::UI
