#pragma once
// The voxel-text template the game uses when the packaged content brings none:
// a quick, gold score that pops in just after the blast and leaves within a
// second and a half.
#include "core/Ref.h"
#include "engine/scene/Template.h"

namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate {

inline constexpr const char* kShaderName = "Tarvok/VoxelText";
inline constexpr float kSpawnDelaySeconds = 0.2f;
inline constexpr float kLifeSeconds = 1.4f;
inline constexpr float kFullScale = 1.3f;

core::Ref<engine::Template> Make();

} // namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate
