#include "framework/save/SaveHealth.h"

#include "core/Statics.h"

#include <algorithm>
#include <utility>

namespace Nimbra::DataProcess {
namespace {

struct State {
    std::vector<std::pair<std::string, WriteFault>> failing;
    std::vector<std::filesystem::path> kept;
    bool unreadableNews = false;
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

void SaveHealth::Unreadable(const std::vector<DamagedFile>& damaged) {
    for (const DamagedFile& file : damaged)
        Health().kept.push_back(file.keptAs.empty() ? file.file : file.keptAs);
    Health().unreadableNews = true;
}

const std::vector<std::filesystem::path>& SaveHealth::KeptFiles() { return Health().kept; }

bool SaveHealth::TakeUnreadableNews() { return std::exchange(Health().unreadableNews, false); }

} // namespace Nimbra::DataProcess
