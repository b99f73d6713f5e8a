#pragma once
// Compiles every shader of the content on the current device before anything draws with
// it. Programs are otherwise made on first use, and one that does not compile draws
// nothing: lit models, the player's jet among them, would simply be missing.
#include "engine/render/ShaderSource.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RenderDevice;

// One shader's text compiled and linked on the device, with no keyword on and with
// every keyword on: the first fault ("every keywords on: fragment stage: ...", or what
// reading the text found), or nothing when both programs build. What the programs
// made is let go at once.
std::optional<std::string> CheckShaderText(RenderDevice& device, const std::string& name,
                                           const std::string& text, const IncludeResolver& include);

// Each shader below <contentRoot>/shaders (pieces under an Include folder and aliases
// aside, which the shaders using them cover) is compiled and linked twice, with no
// keyword on and with every keyword on, so that both sides of each #ifdef build. One
// "shaders/<name>.glsl: ..." line for each shader that fails, in name order.
std::vector<std::string> CompileContentShaders(const std::filesystem::path& contentRoot);

} // namespace engine
