#pragma once
// Switches of the GUI shader; 0 always leaves things as they are.
namespace Nimbra::UI {

enum class RMode_Correction : int { dontChange = 0, disabled = 1, saturation = 2, alphaSmoothStep = 3 };
enum class RMode_TintColor : int { dontChange = 0, multiplay = 1, overlay = 2 };
enum class RMode_VetrexProcess : int { dontChange = 0, disabled = 1, morphMatrix = 2, perspectiveMatrix = 3 };
enum class RMode_Mask : int { dontChange = 0, dissable = 1, stensil = 2, motion = 3 };
enum class RMode_MeshColor : int { dontChange = 0, disabled = 1, multiplay = 2 };
enum class RMode_Blending : int { dontChange = 0, normal = 1, additive = 2, none = 3 };

} // namespace Nimbra::UI
