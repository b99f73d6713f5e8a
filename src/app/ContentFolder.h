#pragma once
// The game finds its baked content beside its executable, whatever the current
// folder is: in the build folder it sits next to it, in an installed game under
// <prefix>/share/tarvok.
#include <filesystem>

namespace app {

// The folder holding the running executable (read from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// `<executable folder>/content` when that exists, else the installed
// `<executable folder>/../share/tarvok/content` when that exists, else the first.
std::filesystem::path ContentBesideExecutable();
std::filesystem::path ContentBesideExecutable(const std::filesystem::path& executableFolder);

// Returns the folder; throws std::runtime_error with one line when it is not one.
std::filesystem::path CheckContentFolder(const std::filesystem::path& folder);

} // namespace app
