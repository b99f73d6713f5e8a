#include "framework/save/SaveHealth.h"

#include "core/Statics.h"
#include "engine/device/DataFolder.h"

#include <algorithm>
#include <utility>

namespace Nimbra::DataProcess {
namespace {

struct State {
    std::vector<std::pair<std::string, WriteFault>> failing;
    std::vector<std::filesystem::path> kept;
    std::vector<UnreadableNews> unreadableNews;
};

State& Health() {
    static State state;
    return state;
}
const core::ResetHook kReset([] { Health() = State(); });

} // namespace

void SaveHealth::Written(std::string_view file, WriteFault fault) {
    auto& failing = Health().failing;
    auto it =
        std::find_if(failing.begin(), failing.end(), [&](const auto& entry) { return entry.first == file; });
    if (fault == WriteFault::None) {
        if (it != failing.end()) failing.erase(it);
    } else if (it != failing.end()) {
        it->second = fault;
    } else {
        failing.emplace_back(std::string(file), fault);
    }
}

WriteFault SaveHealth::Failing() {
    const auto& failing = Health().failing;
    return failing.empty() ? WriteFault::None : failing.front().second;
}

void SaveHealth::Unreadable(SavedFile file, const std::vector<DamagedFile>& damaged, bool olderCopy) {
    UnreadableNews news{file, olderCopy, 0};
    for (const DamagedFile& damagedFile : damaged) {
        Health().kept.push_back(damagedFile.keptAs.empty() ? damagedFile.file : damagedFile.keptAs);
        if (damagedFile.protocolVersion > 1)
            news.newerVersion = std::max(news.newerVersion, damagedFile.protocolVersion);
    }
    auto& all = Health().unreadableNews;
    auto it = std::find_if(all.begin(), all.end(), [&](const UnreadableNews& n) { return n.file == file; });
    if (it == all.end()) {
        all.push_back(news);
        return;
    }
    // Told twice (the settings' two files): an older copy only when both say so.
    it->olderCopy = it->olderCopy && olderCopy;
    it->newerVersion = std::max(it->newerVersion, news.newerVersion);
}

const std::vector<std::filesystem::path>& SaveHealth::KeptFiles() { return Health().kept; }

std::vector<UnreadableNews> SaveHealth::TakeUnreadableNews() {
    return std::exchange(Health().unreadableNews, {});
}

bool SaveHealth::FolderInUse() { return engine::DataFolderInUse(); }

} // namespace Nimbra::DataProcess
