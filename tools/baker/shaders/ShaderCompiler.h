#pragma once
// Shaders compiled while the content is baked, on a GL ES context of the baker's own with
// no window, so that a shader that does not build fails the bake with the compiler's
// words before any game starts with it. The game's start checks them again on its own
// device. Where the machine has no GL ES the bake says so once and leaves the check to
// the game.
#include "engine/render/ShaderSource.h"

#include <optional>
#include <string>

namespace bake {

// Compiles and links the shader with no keyword and with every keyword on: the first
// fault, or nothing when both build or when there is no GL ES to build them with.
std::optional<std::string> CompileShader(const std::string& name, const std::string& text,
                                         const engine::IncludeResolver& include);
// Whether this machine gives the baker a GL ES context to compile with.
bool CanCompileShaders();

} // namespace bake
