/*
 * Loads a page image in two stages: Load reads the PNG's bytes once and keeps them, and Decode
 * turns them into one byte a pixel whenever the pixels are absent. Decoded pages join a shared
 * list, which ReleaseDecoded walks to free their pixels. The destructor and SetPixels take a page
 * off that list, so it keeps no pointer to a destroyed page and does not free pixels that have no
 * file behind them.
 */
#include "ui/text/glyphs/GlyphsPage.h"

#include "ui/text/glyphs/CharacterList.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/FileRead.h"
#include "engine/render/PngAlpha.h"
#include "framework/common/Utillities.h"

#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>

namespace Nimbra::UI {

namespace {

struct Decodes {
    // Pages holding decoded pixels until the next release.
    std::vector<GlyphsPage*> held;
    int count = 0;
};

Decodes& D() {
    static Decodes decodes;
    return decodes;
}

const core::ResetHook kReset([] { D() = Decodes{}; });

} // namespace

GlyphsPage::~GlyphsPage() { std::erase(D().held, this); }

std::string GlyphsPage::Path() const {
    return "fonts/" + (owner_ ? owner_->name : std::string("?")) + "/page_" + std::to_string(id);
}

// Needs the size set by Load or SetPixels. The far edge may touch the border: on a page 512 wide,
// x=500 with width 12 passes and width 13 throws.
void GlyphsPage::CheckRectangle(const Glyph& g) const {
    if (g.sourcePositionX + g.sourceWidth > width_ || g.sourcePositionY + g.sourceHeight > height_)
        throw std::runtime_error("glyph " + std::to_string(g.unicode) + " lies outside " + Path());
}

void GlyphsPage::Load() {
    if (loaded_) {
        // Neither bytes nor pixels remain after a failed first load, so the stored reason is
        // thrown again.
        if (!usable()) throw std::runtime_error(failure_);
        if (alpha_.empty()) {
            // The kept bytes decoded once already, so they decode again.
            std::string error;
            if (!Decode(error))
                throw std::runtime_error("Characterlist '" + Path() + "' texture decode failed: " + error);
        }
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
    // Decoded straight to one byte a texel: a page is only its distance field, and going
    // through a colour texture would hold four times that while loading.
    std::string error;
    // Decoding is tried only if the read succeeded. Dropping the bytes on failure is what makes
    // usable() false for later calls.
    if (!engine::ReadWholeFile(file->filePath, file_, error) || !Decode(error)) {
        file_.clear();
        file_.shrink_to_fit();
        failure_ = "Characterlist '" + path + "' texture read failed. Check read/write flag.\nMessage: " +
                   (error.empty() ? "empty image" : error);
        throw std::runtime_error(failure_);
    }
}

bool GlyphsPage::Decode(std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    if (!engine::DecodePngAlpha(std::as_bytes(std::span(file_)), width, height, alpha, error)) return false;
    // No reason is set here, so Load falls back to "empty image" when the decoder left none. The
    // members are still untouched at this point.
    if (alpha.empty()) return false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    width_ = width;
    height_ = height;
    alpha_ = std::move(alpha);
    Decodes& d = D();
    ++d.count;
    core::Log::Message("Glyph page {} decoded in {:.2f} ms ({} so far)", Path(), seconds * 1000.0, d.count);
    // Load decodes only while alpha_ is empty, so a page is not listed twice between releases.
    d.held.push_back(this);
    return true;
}

void GlyphsPage::SetPixels(int width, int height, std::vector<uint8_t> alpha) {
    std::erase(D().held, this);
    loaded_ = true;
    width_ = width;
    height_ = height;
    file_.clear();
    alpha_ = std::move(alpha);
    failure_.clear();
}

void GlyphsPage::ReleaseDecoded() {
    Decodes& d = D();
    for (GlyphsPage* page : d.held) {
        page->alpha_.clear();
        // Clearing alone would keep the vector's capacity, so the memory is asked back too.
        page->alpha_.shrink_to_fit();
    }
    d.held.clear();
}

int GlyphsPage::DecodeCount() { return D().count; }

} // namespace Nimbra::UI
