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

// The player's files that can be found unreadable.
enum class SavedFile { Progress, Settings };

class SaveHealth {
public:
    // The outcome of the last write of one file: WriteFault::None when it went through.
    static void Written(std::string_view file, WriteFault fault);
    // The fault of a file whose last write failed (the first such file's); None when
    // every last write went through.
    static WriteFault Failing();
    // A file that could not be read whole, and the files kept aside from it.
    static void Unreadable(SavedFile file, const std::vector<DamagedFile>& damaged);
    static const std::vector<std::filesystem::path>& KeptFiles();
    // The files reported unreadable since the last call, each once, for the notice
    // that tells it; empty when there is nothing new.
    static std::vector<SavedFile> TakeUnreadableNews();
};

} // namespace Nimbra::DataProcess
