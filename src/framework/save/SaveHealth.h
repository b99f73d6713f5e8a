#pragma once
// How the player's files fare, for the screens to tell the player: which files keep
// failing to be written and why, and the files kept aside when a saved game could
// not be read. The writers and readers below the screens only report here.
#include "framework/save/ProgressFiles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::DataProcess {

// The player's files that can be found unreadable; the settings stand for both
// settings files (the game's and the preferences).
enum class SavedFile { Progress, Settings };

// What the player is told of a file that did not read whole.
struct UnreadableNews {
    SavedFile file = SavedFile::Progress;
    // A backup read whole in its place: the game goes on from an older copy.
    bool olderCopy = false;
    // The version of a newer game's file among those kept aside; 0 when none.
    int32_t newerVersion = 0;
    // The file was damaged or changed beside the running game and kept aside when the
    // game wrote it again: what the game holds was written whole, so nothing is older.
    bool changedBeside = false;
    bool operator==(const UnreadableNews&) const = default;
};

class SaveHealth {
public:
    // The outcome of the last write of one file: WriteFault::None when it went through.
    static void Written(std::string_view file, WriteFault fault);
    // The fault of a file whose last write failed (the first such file's); None when
    // every last write went through.
    static WriteFault Failing();
    // A file that could not be read whole, and the files kept aside from it;
    // `olderCopy` when a backup answered in its place.
    static void Unreadable(SavedFile file, const std::vector<DamagedFile>& damaged, bool olderCopy = false);
    // A writer found the file it was replacing damaged or changed beside the game,
    // and kept it aside before writing what the game holds. The player is told on the
    // next frame that can, or at the next start when the game was closing: a note in
    // the data folder carries it until it is told.
    static void ChangedBeside(SavedFile file, const std::filesystem::path& keptAs);
    // The file a save name stands for: "prefs" is the settings' own.
    static SavedFile FileNamed(std::string_view saveName);
    static const std::vector<std::filesystem::path>& KeptFiles();
    // The files reported unreadable since the last call, each once, for the notice
    // that tells it; empty when there is nothing new.
    static std::vector<UnreadableNews> TakeUnreadableNews();
    // Another copy of the game holds the data folder: nothing is written from this
    // one, and every screen says so.
    static bool FolderInUse();
};

} // namespace Nimbra::DataProcess
