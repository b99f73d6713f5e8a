#pragma once
// The voxel-text template the game uses when the packaged content brings none:
// a quick, gold score that pops in just after the blast and leaves within a
// second and a half. Its cubes are drawn by the lit shader in its score-text mode.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/scene/Template.h"

namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate {

inline constexpr const char* kShaderName = "Tarvok/Lit";
inline constexpr const char* kTextKeyword = "VOXEL_TEXT_ON";
// The gold at the foot of the text; the shader's default brightens it upwards.
inline constexpr core::Vec4 kBaseColor{1.0f, 0.62f, 0.08f, 1.0f};
inline constexpr float kSpawnDelaySeconds = 0.2f;
inline constexpr float kLifeSeconds = 1.4f;
inline constexpr float kFullScale = 1.3f;

core::Ref<engine::Template> Make();

} // namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate
