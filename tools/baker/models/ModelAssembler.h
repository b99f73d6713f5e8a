#pragma once
// Reads a model description and puts its parts together: each shape built, placed,
// mirrored and shaded in its palette colour, sub-models included with their own
// placement and colour swaps, attachment points carried along. The result is
// still unlit by occlusion; ModelBaker finishes it.
#include "baker/models/AmbientOcclusion.h"
#include "baker/models/ModelLibrary.h"
#include "baker/models/Surface.h"
#include "engine/render/MeshFile.h"

#include <string>
#include <vector>

namespace bake::models {

// The materials a part may ask for, by index; a baked sub-mesh per material used.
inline constexpr const char* kMaterialNames[] = {"lit", "glow"};

struct AssembledModel {
    Surface surface;
    std::vector<engine::MeshAttachment> attachments;
    OcclusionSettings occlusion;
    // False when the description sets "occlusion": false.
    bool occlude = true;
    // The longest edge kept for occlusion, in model units; 0 picks one from the size.
    float detail = 0.0f;
};

// `path` is below the models folder ("player.plane.falcon.json"). Faults throw a
// BakeError naming the file and the place.
AssembledModel AssembleModel(ModelLibrary& library, const std::string& path);

} // namespace bake::models
