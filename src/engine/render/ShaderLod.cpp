/*
 * Holds the level limit in one global that starts unlimited and returns to that on a reset.
 */
#include "engine/render/ShaderLod.h"

#include "core/Statics.h"

namespace engine {
namespace {
int gMaximum = ShaderLod::kUnlimited;
const core::ResetHook kReset([] { gMaximum = ShaderLod::kUnlimited; });
} // namespace

int ShaderLod::GlobalMaximum() { return gMaximum; }
void ShaderLod::SetGlobalMaximum(int lod) { gMaximum = lod; }

} // namespace engine
