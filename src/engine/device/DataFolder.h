#pragma once
// Where the game keeps the player's files: saves, preferences, logs. The command
// line may name a folder; otherwise it is "tarvok" in the user's data home.
#include <filesystem>
#include <string>

namespace engine {

// The default folder: $XDG_DATA_HOME/tarvok, else $HOME/.local/share/tarvok, else
// ./tarvok-data. The environment is passed in, so tests choose it.
std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);
std::filesystem::path DefaultDataFolder();

// Creates the folder when missing and checks it can be written; throws
// std::runtime_error with one line saying why not.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& folder);

// Claims the folder for this copy of the game for as long as it runs, through a
// lock on a file in it that the system drops when the process ends, however it
// ends. False when another copy holds it: then this one must write nothing there,
// and DataFolderInUse() says so to every writer of the player's files.
bool ClaimDataFolder(const std::filesystem::path& folder);
bool DataFolderInUse();
// Lets go of the claim (the test reset does the same).
void ReleaseDataFolder();

// Moves a file that must not be overwritten to the first free name of
// `base.reason`, `base.reason.2`, `.3` ... beside it, or copies it when it cannot be
// moved. Returns where it is kept, empty when it could be neither.
std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& base,
                                const std::string& reason);

} // namespace engine
