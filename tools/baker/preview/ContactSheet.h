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

class GlesPreview;

// With `gles` the model is drawn by the engine's renderer, else by the software one.
Image RenderModelCell(const engine::MeshFileData& model, int pixels, GlesPreview* gles = nullptr);
// A baked landscape: its chunks, where each starts along z, and its fog colour.
struct TerrainView {
    std::vector<engine::MeshFileData> chunks;
    std::vector<float> starts;
    core::Vec3 fog{0.6f, 0.67f, 0.71f};
};

// The landscape as the battle camera sees it, high above and pitched down, fogged.
Image RenderTerrainCell(const TerrainView& terrain, int pixels);
Image FitPictureCell(const Image& picture, int pixels);

struct SheetCell {
    std::string label;
    Image image;
};

Image ComposeSheet(const std::vector<SheetCell>& cells, int columns);

} // namespace bake::preview
