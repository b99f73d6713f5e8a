/*
 * Keeps one State of which files fail to be written, where unreadable files are kept, and the news
 * still to be told. Reports go through Tell, which holds one entry for each SavedFile, until
 * TakeUnreadableNews hands the list over and empties it. With a data folder, ChangedBeside takes a
 * longer way: it appends a line to a note on disk and raises noteToRead, and a later
 * TakeUnreadableNews turns the lines into news and deletes the note. As noteToRead starts true, a
 * note from an earlier run is told the same way.
 */
#include "framework/save/SaveHealth.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/device/DataFolder.h"
#include "framework/common/Utillities.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace Nimbra::DataProcess {
namespace {

struct State {
    std::vector<std::pair<std::string, WriteFault>> failing;
    std::vector<std::filesystem::path> kept;
    std::vector<UnreadableNews> unreadableNews;
    // The data folder may hold a note of files kept aside but not yet told: read once
    // at the start, and again after a writer left one.
    bool noteToRead = true;
};

State& Health() {
    static State state;
    return state;
}
// A reset raises noteToRead again too, so the note is looked for as on a fresh start.
const core::ResetHook kReset([] { Health() = State(); });

// One line a file kept aside: "progress" or "settings", a tab, and where it is kept.
constexpr const char* kNoteFile = "tarvok.untold";

std::filesystem::path NotePath() { return Common::PersistentData::Folder() / kNoteFile; }

void Tell(UnreadableNews news) {
    auto& all = Health().unreadableNews;
    auto it =
        std::find_if(all.begin(), all.end(), [&](const UnreadableNews& n) { return n.file == news.file; });
    if (it == all.end()) {
        all.push_back(news);
        return;
    }
    // Told twice (the settings' two files): an older copy only when both say so.
    it->olderCopy = it->olderCopy && news.olderCopy;
    // The higher version wins, so a 0 (no newer file) cannot hide a 3 told before it.
    it->newerVersion = std::max(it->newerVersion, news.newerVersion);
    it->changedBeside = it->changedBeside && news.changedBeside;
}

// The files a writer kept aside that the player has not been told of yet.
void ReadNote() {
    std::ifstream in(NotePath());
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        // Needs something after the tab: "progress" and a tab alone has the tab at 8 and size 9,
        // so 9 >= 9 skips it. A bad line costs only itself.
        if (tab == std::string::npos || tab + 1 >= line.size()) continue;
        const std::string_view kind = std::string_view(line).substr(0, tab);
        if (kind != "progress" && kind != "settings") continue;
        Health().kept.emplace_back(line.substr(tab + 1));
        UnreadableNews news;
        news.file = kind == "progress" ? SavedFile::Progress : SavedFile::Settings;
        news.changedBeside = true;
        Tell(news);
    }
}

} // namespace

// The list stays in the order files began to fail: a repeated failure changes its fault in place
// and a success removes it, so Failing gives the fault of the longest-failing file.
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
        // Version 1 is the current format and -1 a file cut short; neither may count as newer.
        if (damagedFile.protocolVersion > 1)
            news.newerVersion = std::max(news.newerVersion, damagedFile.protocolVersion);
    }
    Tell(news);
}

void SaveHealth::ChangedBeside(SavedFile file, const std::filesystem::path& keptAs) {
    if (!Common::PersistentData::HasFolder()) {
        Health().kept.push_back(keptAs);
        Tell({file, false, 0, true});
        return;
    }
    const std::filesystem::path note = NotePath();
    std::ofstream out(note, std::ios::app);
    out << (file == SavedFile::Progress ? "progress" : "settings") << '\t' << keptAs.string() << '\n';
    // Closed before the test, so that a failure to flush the buffered line shows in the stream
    // state too.
    out.close();
    if (!out) core::Log::Warning("cannot note {} for the next start", note.string());
    Health().noteToRead = true;
}

SavedFile SaveHealth::FileNamed(std::string_view saveName) {
    return saveName == "prefs" ? SavedFile::Settings : SavedFile::Progress;
}

const std::vector<std::filesystem::path>& SaveHealth::KeptFiles() { return Health().kept; }

std::vector<UnreadableNews> SaveHealth::TakeUnreadableNews() {
    // The exchange stands last: the flag is cleared only when the folder exists and no other copy
    // holds it, otherwise the note waits for a later call.
    if (Common::PersistentData::HasFolder() && !engine::DataFolderInUse() &&
        std::exchange(Health().noteToRead, false)) {
        ReadNote();
        std::error_code ec;
        std::filesystem::remove(NotePath(), ec);
    }
    return std::exchange(Health().unreadableNews, {});
}

bool SaveHealth::FolderInUse() { return engine::DataFolderInUse(); }

} // namespace Nimbra::DataProcess
