/*
 * Turns the save health record into messages on screen by polling it from the application's update
 * list. Start registers one watcher, whose AfterUpdate first brings the failure band in line with
 * the current write fault and then opens a window for files that could not be read. The band and
 * the window each choose their text through a static TextKey method. The watcher keeps only a weak
 * reference to the band, so a band that goes away with its screen is noticed and made again.
 */
#include "gui/kit/notices/SaveNotices.h"

#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "framework/save/SaveHealth.h"
#include "gui/kit/params/UIParams.h"
#include "gui/kit/services/KitServices.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::DataProcess::SavedFile;
using Nimbra::DataProcess::SaveHealth;
using Nimbra::DataProcess::WriteFault;

namespace {

constexpr float kBandTextPoints = 37.0f;
constexpr float kWindowTextPoints = 42.0f;
const core::Vec4 kBandColor(0.42f, 0.07f, 0.06f, 0.94f);

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

core::Ref<SaveNotices>& Watcher() {
    static core::Ref<SaveNotices> watcher;
    return watcher;
}
const core::ResetHook kReset([] {
    // Start may never have run, hence the check. The watcher leaves the application's list while
    // the reference is still there to name it.
    if (Watcher()) Nimbra::FApplication::RemoveUpdatableObject(Watcher().Get());
    Watcher() = nullptr;
});

} // namespace

SaveFailingBand::SaveFailingBand(WriteFault fault)
    : fault_(fault) {}

SaveFailingBand::~SaveFailingBand() = default;

const char* SaveFailingBand::TextKey(WriteFault fault) {
    switch (fault) {
    case WriteFault::DiskFull:
        return "save.failing.full";
    case WriteFault::NotWritable:
        return "save.failing.locked";
    // Also catches WriteFault::None, though AfterUpdate makes no band for that value.
    default:
        return "save.failing.other";
    }
}

void SaveFailingBand::SetUp() {
    QuadApi::SetUp();
    // Clear of the top bar and above every window.
    Style("top:215;center:0;width:96%;height:140;").SetName("SaveFailingBand").AppendToRoot();
    SetColor(kBandColor);
    ZIndex(kDepth);
    // The label exists only from here on, so label() must not be called before SetUp.
    label_ = UI::New<UI::Label>(UIParams::mainFont(), Points(kBandTextPoints), UI::TextAlign::center,
                                UI::TextVAlign::middle)
                 ->Style("middle:0;center:0;width:92%;")
                 .SetName("text")
                 .AppendTo(*this)
                 .Ref();
    label_->SetText(Localization::GetString(TextKey(fault_)));
}

// The list of files only selects the message text and is not kept; the folder is stored because
// SetUp needs it for the second line of text.
SaveUnreadableWindow::SaveUnreadableWindow(const std::vector<SavedFile>& files, std::filesystem::path folder)
    : MessageWindow("save.unreadable.title", TextKey(files),
                    Layout{.width = kWidth,
                           .height = kHeight,
                           .titlePoints = PopUpWindow::kTitleSizePoints,
                           .textPoints = kWindowTextPoints,
                           .lineHeight = 1.0f,
                           .valign = UI::TextVAlign::top,
                           .textStyle = "top:70;center:0;width:90%;"})
    , folder_(std::move(folder)) {}

SaveUnreadableWindow::~SaveUnreadableWindow() = default;

const char* SaveUnreadableWindow::TextKey(const std::vector<SavedFile>& files) {
    const auto has = [&](SavedFile file) {
        return std::find(files.begin(), files.end(), file) != files.end();
    };
    // Settings with Progress gives the text for both, and Settings alone its own. Any list without
    // Settings gets the progress text, even an empty one, which AfterUpdate never passes.
    if (has(SavedFile::Settings))
        return has(SavedFile::Progress) ? "save.unreadable.both" : "save.unreadable.settings";
    return "save.unreadable.progress";
}

void SaveUnreadableWindow::SetUp() {
    MessageWindow::SetUp();
    SetName("SaveUnreadableWindow");
    where_ = AddText(Localization::GetFormatetString("save.unreadable.where", folder_.string()),
                     "top:300;center:0;width:90%;", "where");
}

void SaveNotices::Start() {
    // Once in the list however often it is called, and again after the application's
    // list was started over.
    if (!Watcher()) Watcher() = core::Make<SaveNotices>();
    Nimbra::FApplication::RemoveUpdatableObject(Watcher().Get());
    Nimbra::FApplication::RegisterUpdatableObject(Watcher().Get());
}

void SaveNotices::AfterUpdate(float) {
    // Without a current environment there is no screen to show anything on. Returning here also
    // leaves the unreadable news untaken, so it can still be shown later.
    if (!Nimbra::FApplication::HasEnvironments() || !Nimbra::FApplication::Environments().Current()) return;
    const WriteFault fault = SaveHealth::Failing();
    SaveFailingBand* band = band_.Get();
    // A band is good for one fault only. If DiskFull turns into NotWritable, the old band is
    // removed and a new one made in the same call; if the fault becomes None, it is removed and
    // none follows. A band already removed with its screen is just forgotten.
    if (band && (band->IsRemoved() || band->Fault() != fault)) {
        if (!band->IsRemoved()) band->Remove();
        band = nullptr;
    }
    // A new screen takes the old band with it: the band is made again on the current one.
    if (!band && fault != WriteFault::None) band_ = UI::New<SaveFailingBand>(fault).Get();
    const auto& firstScreenUp = KitServices::Get().firstScreenUp;
    // Tested before the news is taken, so a notice is not used up while there is no first screen
    // to show it. If no callback is set, the screen counts as up.
    if (firstScreenUp && !firstScreenUp()) return;
    const std::vector<SavedFile> unreadable = SaveHealth::TakeUnreadableNews();
    if (unreadable.empty()) return;
    const auto& kept = SaveHealth::KeptFiles();
    // Comes before the new window is made, since closing all pop-ups afterwards could take the
    // notice with them.
    PopUpWindow::CloseAll();
    UI::New<SaveUnreadableWindow>(unreadable,
                                  kept.empty() ? std::filesystem::path() : kept.front().parent_path());
}

} // namespace Tarvok::GUI::Components
