#pragma once
// The game finds its baked content beside its executable, whatever the current
// folder is.
#include <filesystem>

namespace app {

// The folder holding the running executable (read from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// `<executable folder>/content`.
std::filesystem::path ContentBesideExecutable();

// Returns the folder; throws std::runtime_error with one line when it is not one.
std::filesystem::path CheckContentFolder(const std::filesystem::path& folder);

} // namespace app
