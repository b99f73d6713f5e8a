#include "framework/save/SaveHealth.h"

#include "core/Statics.h"

#include <algorithm>
#include <utility>

namespace Nimbra::DataProcess {
namespace {

struct State {
    std::vector<std::pair<std::string, WriteFault>> failing;
    std::vector<std::filesystem::path> kept;
    std::vector<SavedFile> unreadableNews;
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

void SaveHealth::Unreadable(SavedFile file, const std::vector<DamagedFile>& damaged) {
    for (const DamagedFile& damagedFile : damaged)
        Health().kept.push_back(damagedFile.keptAs.empty() ? damagedFile.file : damagedFile.keptAs);
    auto& news = Health().unreadableNews;
    if (std::find(news.begin(), news.end(), file) == news.end()) news.push_back(file);
}

const std::vector<std::filesystem::path>& SaveHealth::KeptFiles() { return Health().kept; }

std::vector<SavedFile> SaveHealth::TakeUnreadableNews() { return std::exchange(Health().unreadableNews, {}); }

} // namespace Nimbra::DataProcess
