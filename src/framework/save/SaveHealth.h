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

class SaveHealth {
public:
    // The outcome of the last write of one file: WriteFault::None when it went through.
    static void Written(std::string_view file, WriteFault fault);
    // The fault of a file whose last write failed (the first such file's); None when
    // every last write went through.
    static WriteFault Failing();
    // A saved game that could not be read whole, and the files kept aside from it.
    static void Unreadable(const std::vector<DamagedFile>& damaged);
    static const std::vector<std::filesystem::path>& KeptFiles();
    // True once for each saved game reported unreadable, for the notice that tells it.
    static bool TakeUnreadableNews();
};

} // namespace Nimbra::DataProcess
