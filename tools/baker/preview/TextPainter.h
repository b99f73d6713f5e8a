#pragma once
// Writes short labels onto preview pictures with one of the packaged fonts.
#include "baker/image/Image.h"
#include "core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace bake::preview {

class TextPainter {
public:
    // Without the font file the painter draws nothing; a preview stays useful unlabelled.
    TextPainter(const std::string& fontFile, int pixelSize);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool Ready() const;
    int Width(std::string_view text) const;
    // `baseline` is the y of the text's baseline; Latin letters only.
    void Draw(Image& image, std::string_view text, int x, int baseline, core::Vec3 color) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

// The label font of the previews.
std::string PreviewFontFile();

} // namespace bake::preview
