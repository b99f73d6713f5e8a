#pragma once
// Finishes an assembled model into a mesh file: occlusion baked into the alpha of
// the vertex colours (the palette colour stays in rgb, as the lit shader wants it),
// triangles grouped into one sub-mesh per material, and the bounds measured.
#include "baker/models/ModelAssembler.h"
#include "engine/render/MeshFile.h"

namespace bake::models {

engine::MeshFileData FinishModel(AssembledModel model);

// The default reach of occlusion rays: a share of the model's largest extent, so a
// small prop and a large craft darken alike.
float DefaultOcclusionDistance(const Surface& surface);

} // namespace bake::models
