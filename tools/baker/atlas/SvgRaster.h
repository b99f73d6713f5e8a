#pragma once
// Draws an SVG document into a picture. The document's width and height are its size
// in points; the picture is that size times the scale, in texture pixels.
#include "baker/image/Image.h"

#include <string>

namespace bake {

struct SvgPicture {
    Image image;
    // The natural size in points, as the document states it.
    double widthPoints = 0;
    double heightPoints = 0;
};

// Throws a BakeError naming the file for a document that does not parse or has no size.
SvgPicture RasteriseSvg(const std::string& text, const std::string& file, double scale);

} // namespace bake
