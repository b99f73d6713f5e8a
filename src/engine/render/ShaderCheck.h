#pragma once
// Compiles every shader of the content on the current device before anything draws with
// it. Programs are otherwise made on first use, and one that does not compile draws
// nothing: lit models, the player's jet among them, would simply be missing.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Each shader below <contentRoot>/shaders (pieces under an Include folder and aliases
// aside, which the shaders using them cover) is compiled and linked twice, with no
// keyword on and with every keyword on, so that both sides of each #ifdef build. One
// "shaders/<name>.glsl: ..." line for each shader that fails, in name order.
std::vector<std::string> CompileContentShaders(const std::filesystem::path& contentRoot);

} // namespace engine
