/*
 * Tells the player about save trouble in two ways: a band while writing fails, and a window for
 * news of unreadable files. SaveNotices::Start registers one shared watcher with the application;
 * its AfterUpdate compares the current fault and screen with the band on show, then asks for the
 * news. Both components choose their wording by string key, and the window adds where the files
 * are kept. The band is handled first, so it does not wait for the first screen as the window
 * does.
 */
#include "presentation/kit/notices/SaveNotices.h"

#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "framework/save/SaveHealth.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::DataProcess::SavedFile;
using Nimbra::DataProcess::SaveHealth;
using Nimbra::DataProcess::UnreadableNews;
using Nimbra::DataProcess::WriteFault;

namespace {

constexpr float kBandTextPoints = 29.0f;
constexpr float kWindowTextPoints = 42.0f;
const core::Vec4 kBandColor(0.42f, 0.07f, 0.06f, 0.94f);

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

core::Ref<SaveNotices>& Watcher() {
    static core::Ref<SaveNotices> watcher;
    return watcher;
}
const core::ResetHook kReset([] {
    // The list was given the plain pointer, so the watcher leaves it before the reference held
    // here is dropped.
    if (Watcher()) Nimbra::FApplication::RemoveUpdatableObject(Watcher().Get());
    Watcher() = nullptr;
});

} // namespace

SaveFailingBand::SaveFailingBand(WriteFault fault, float top)
    : fault_(fault)
    , top_(top) {}

SaveFailingBand::~SaveFailingBand() = default;

const char* SaveFailingBand::TextKey(WriteFault fault) {
    switch (fault) {
    case WriteFault::DiskFull:
        return "save.failing.full";
    case WriteFault::NotWritable:
        return "save.failing.locked";
    case WriteFault::InUse:
        return "save.failing.inuse";
    default:
        return "save.failing.other";
    }
}

void SaveFailingBand::SetUp() {
    QuadApi::SetUp();
    // Above every window, clear of the hangar's and the storage's tabs.
    Style("center:0;width:98%;height:78;").SetName("SaveFailingBand").AppendToRoot();
    Top(top_);
    SetColor(kBandColor);
    ZIndex(kDepth);
    // It only tells: a tap on it reaches what lies under it.
    IgnoreEvents(true);
    label_ = UI::New<UI::Label>(UIParams::mainFont(), Points(kBandTextPoints), UI::TextAlign::center,
                                UI::TextVAlign::middle)
                 ->Style("middle:0;center:0;width:92%;")
                 .SetName("text")
                 .AppendTo(*this)
                 .Ref();
    label_->IgnoreEvents(true).SetMultyline(true);
    label_->SetText(Localization::GetString(TextKey(fault_)));
}

// The base is built before news_ and folder_, so TextKey and HeightFor still read the full list;
// it is moved only afterwards.
SaveUnreadableWindow::SaveUnreadableWindow(std::vector<UnreadableNews> news, std::filesystem::path folder)
    : MessageWindow("save.unreadable.title", TextKey(news),
                    Layout{.width = kWidth,
                           .height = HeightFor(news),
                           .titlePoints = PopUpWindow::kTitleSizePoints,
                           .textPoints = kWindowTextPoints,
                           .lineHeight = 1.0f,
                           .valign = UI::TextVAlign::top,
                           .textStyle = "top:70;center:0;width:90%;"})
    , news_(std::move(news))
    , folder_(std::move(folder)) {}

SaveUnreadableWindow::~SaveUnreadableWindow() = default;

// One plain unreadable file, or two that share the joint text, get the short window; a file with
// newerVersion 7 gets the tall one.
int SaveUnreadableWindow::HeightFor(const std::vector<UnreadableNews>& news) {
    // Two files told apart, or a newer game's file, take the longest texts.
    const bool longer =
        std::string_view(TextKey(news)) != "save.unreadable.both" &&
        (news.size() > 1 ||
         std::any_of(news.begin(), news.end(), [](const UnreadableNews& n) { return n.newerVersion > 0; }));
    return longer ? kHeight : kShortHeight;
}

// The order ranks the causes: a newer version hides the other flags, and a change beside hides an
// older copy, except that newer progress still tells whether one exists. Progress with
// newerVersion 7 and an older copy gives save.newer.progress.
const char* SaveUnreadableWindow::TextKey(const UnreadableNews& news) {
    const bool progress = news.file == SavedFile::Progress;
    if (news.newerVersion > 0) {
        if (!progress) return "save.newer.settings";
        return news.olderCopy ? "save.newer.progress" : "save.newer.progress.new";
    }
    if (news.changedBeside) return progress ? "save.beside.progress" : "save.beside.settings";
    if (news.olderCopy) return progress ? "save.older.progress" : "save.older.settings";
    return progress ? "save.unreadable.progress" : "save.unreadable.settings";
}

// Two entries that differ yield the first one's key; Text then looks up each entry by itself. An
// empty list falls back to the progress text.
const char* SaveUnreadableWindow::TextKey(const std::vector<UnreadableNews>& news) {
    // Both files lost alike are told in one line.
    if (news.size() == 2 && std::string_view(TextKey(news[0])).starts_with("save.unreadable.") &&
        std::string_view(TextKey(news[1])).starts_with("save.unreadable."))
        return "save.unreadable.both";
    return news.empty() ? "save.unreadable.progress" : TextKey(news.front());
}

// Breaks a path after its slashes into lines of at most width characters, which has to be 1 or
// more. With width 10, /data/app/saves/ gives /data/app/ (6 + 4 = 10 still fits) and then saves/.
std::string SaveUnreadableWindow::FolderLines(const std::string& folder, size_t width) {
    std::string lines, line;
    auto flush = [&] {
        if (line.empty()) return;
        lines += (lines.empty() ? "" : "\n") + line;
        line.clear();
    };
    size_t from = 0;
    while (from < folder.size()) {
        // Searching from one past the start keeps a leading slash with the name after it instead
        // of making it a part of its own.
        size_t to = folder.find('/', from + 1);
        to = to == std::string::npos ? folder.size() : to + 1;
        std::string part = folder.substr(from, to - from);
        from = to;
        // Flushing first also puts earlier parts ahead of the pieces that the cut below writes
        // straight to lines.
        if (line.size() + part.size() > width) flush();
        // A part longer than a line is cut where the line ends.
        while (part.size() > width) {
            lines += (lines.empty() ? "" : "\n") + part.substr(0, width);
            part.erase(0, width);
        }
        line += part;
    }
    flush();
    return lines;
}

std::string SaveUnreadableWindow::Text(const std::vector<UnreadableNews>& news,
                                       const std::filesystem::path& folder) {
    std::string text;
    const char* together = TextKey(news);
    const auto add = [&](const UnreadableNews& one, const char* key) {
        const std::string line = one.newerVersion > 0
                                     ? Localization::GetFormatetString(key, std::to_string(one.newerVersion))
                                     : Localization::GetString(key);
        text += (text.empty() ? "" : "\n\n") + line;
    };
    if (std::string_view(together) == "save.unreadable.both")
        add(news.front(), together);
    else
        for (const UnreadableNews& one : news)
            add(one, TextKey(one));
    // A page's files live in the storage its browser keeps for the site, which the
    // player cannot open as a folder.
    if (KitServices::FilesInBrowser())
        text += "\n\n" + Localization::GetString("save.unreadable.where.page");
    else if (!folder.empty())
        text += "\n\n" + Localization::GetFormatetString("save.unreadable.where",
                                                         FolderLines(folder.string(), kFolderLineChars));
    return text;
}

void SaveUnreadableWindow::SetUp() {
    // The base set-up comes first so that textLabel() is there; the text chosen by a single key is
    // then replaced by the full composition.
    MessageWindow::SetUp();
    SetName("SaveUnreadableWindow");
    textLabel().SetText(Text(news_, folder_));
}

void SaveNotices::Start() {
    // Once in the list however often it is called, and again after the application's
    // list was started over.
    if (!Watcher()) Watcher() = core::Make<SaveNotices>();
    Nimbra::FApplication::RemoveUpdatableObject(Watcher().Get());
    Nimbra::FApplication::RegisterUpdatableObject(Watcher().Get());
}

void SaveNotices::AfterUpdate(float) {
    // Without a current environment nothing is taken or shown, so the news waits for a later
    // frame.
    if (!Nimbra::FApplication::HasEnvironments() || !Nimbra::FApplication::Environments().Current()) return;
    // A folder in use outranks whatever write fault is reported.
    const WriteFault fault = SaveHealth::FolderInUse() ? WriteFault::InUse : SaveHealth::Failing();
    const auto& currentIsHome = KitServices::Get().currentIsHome;
    // With no currentIsHome set, the screen counts as home.
    const float top =
        !currentIsHome || currentIsHome() ? SaveFailingBand::kHomeTop : SaveFailingBand::kBattleTop;
    SaveFailingBand* band = band_.Get();
    // Text and position are fixed when the band is made, so a changed fault or place means a new
    // band; when the fault is gone the old one is removed and none follows.
    if (band && (band->IsRemoved() || band->Fault() != fault || band->TopPoints() != top)) {
        if (!band->IsRemoved()) band->Remove();
        band = nullptr;
    }
    // A new screen takes the old band with it: the band is made again on the current one,
    // once the strings are there to say it (a second copy knows from the first frame).
    if (!band && fault != WriteFault::None && Localization::StringExists(SaveFailingBand::TextKey(fault)))
        band_ = UI::New<SaveFailingBand>(fault, top).Get();
    const auto& firstScreenUp = KitServices::Get().firstScreenUp;
    // An unset check counts as up. Returning before TakeUnreadableNews leaves the news untaken
    // until the window can be shown.
    if (firstScreenUp && !firstScreenUp()) return;
    std::vector<UnreadableNews> unreadable = SaveHealth::TakeUnreadableNews();
    if (unreadable.empty()) return;
    const auto& kept = SaveHealth::KeptFiles();
    // Closing comes before the new window is made, so the sweep meets only those already open.
    PopUpWindow::CloseAll();
    // The folder named is that of the last kept file; with none kept the path stays empty and Text
    // names no folder.
    UI::New<SaveUnreadableWindow>(std::move(unreadable),
                                  kept.empty() ? std::filesystem::path() : kept.back().parent_path());
}

} // namespace Tarvok::GUI::Components
