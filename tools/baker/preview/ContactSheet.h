#pragma once
// Contact sheets: each model drawn in a three-quarter view under the game's light
// on a neutral floor, each landscape seen from the battle camera through its fog,
// each picture (atlases) scaled to fit, in labelled cells on one image.
#include "baker/image/Image.h"
#include "engine/render/MeshFile.h"

#include <string>
#include <vector>

namespace bake::preview {

inline constexpr int kCellPixels = 400;

Image RenderModelCell(const engine::MeshFileData& model, int pixels, float yawDegrees = 0.0f);
// The chunks in their baked places, seen from high above and behind like the battle camera.
Image RenderTerrainCell(const std::vector<engine::MeshFileData>& chunks, int pixels);
Image FitPictureCell(const Image& picture, int pixels);

struct SheetCell {
    std::string label;
    Image image;
};

Image ComposeSheet(const std::vector<SheetCell>& cells, int columns);

} // namespace bake::preview
