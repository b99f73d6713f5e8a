#pragma once
// The baker's preview command: draws baked models, landscapes and pictures into one
// contact sheet PNG to look at.
#include <filesystem>
#include <string>
#include <vector>

namespace bake::preview {

struct PreviewOptions {
    std::filesystem::path output;
    // The baked content folder that names are looked up in.
    std::filesystem::path baked;
    // The content sources, whose shaders the engine's renderer draws with.
    std::filesystem::path source;
    // Draw with the software rasteriser even where GL ES is at hand.
    bool software = false;
    // Model names ("player.plane.falcon"), "terrain/<landscape>", "entities/<id>" (the entity
    // assembled from its scene template), or paths to .mesh
    // and .png files; none means every model, landscape and atlas in the baked folder.
    std::vector<std::string> items;
};

// Prints what is missing and returns non-zero on failure.
int RunPreview(const PreviewOptions& options);

} // namespace bake::preview
