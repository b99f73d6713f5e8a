/*
 * Builds the window shown while the battle is paused: the level's title, its four targets, the
 * control switch, the volume sliders and the quit button. It talks to the simulation only through
 * the level's control record: SetUp clears PlayerChoice, Quit writes one, and OnRemove lowers
 * PauseRequest, whichever way the window goes. Targets are read from the journey's saved progress
 * once, while the window is built. The control switch writes to the preferences as soon as it is
 * moved. The level is held weakly and checked at each use.
 */
#include "presentation/battlescreens/pause/PauseWindow.h"

#include "core/Deferred.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/common/Utillities.h"
#include "framework/game/GamePrefs.h"
#include "framework/localization/Localization.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/confirm/RequestConfirmPopUp.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/widgets/CheckBox.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/windows/settings/SettingsTittle.h"
#include "presentation/kit/windows/settings/VolumeRows.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"

#include <array>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::Game::ControllType;
using Tarvok::GUI::KitServices;
using Tarvok::GUI::UIParams;
using Tarvok::GUI::Helpers::CheckBox;
using Tarvok::GUI::Helpers::Switcher;
using Tarvok::GUI::Helpers::SwitcherState;

namespace {

// One row of the target list: its icon in the "main" atlas, the ID of its text, the number put
// into that text and its place from the top.
struct Target {
    const char* icon;
    const char* text;
    int percent; // 0: the text takes no number
    float top;
};
// The order matters: row i shows the state of the task whose TaskID is i + 1, so moving a row here
// would tick the wrong task.
constexpr std::array<Target, 4> kTargets = {{
    {"icon.scull2", "select.mission.target.destroyenemies", 70, 550.0f},
    {"icon.scull", "select.mission.target.destroyenemies", 100, 670.0f},
    {"icon.shield", "select.mission.target.donttakedamage", 0, 790.0f},
    {"icon.agent", "select.mission.target.agents", 0, 910.0f},
}};

// Levels are looked up in every chapter, not only the first.
Progress::JourneyLevelProgress* FindLevel(const std::string& levelID) {
    if (!Progress::Game::HasState()) return nullptr;
    // The pointer belongs to the journey's own data; the caller must not delete it. An ID found in
    // no chapter gives null.
    for (const Progress::Chapter& chapter : Progress::Game::State().Journey().Chapters())
        if (Progress::JourneyLevelProgress* level = chapter.GetLevelByID(levelID)) return level;
    return nullptr;
}

// Makes one faint yellow panel behind a control picture and attaches it to the parent, so the
// caller only has to show or hide it.
core::Ref<UI::Panel> Glow(UI::Element& parent, const char* style, const char* name) {
    auto glow = UI::New<UI::Panel>(UI::Unit(60.0f, UI::UnitType::points));
    glow->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"), UI::Unit(24.0f, UI::UnitType::pixel))
        .Style(style)
        .SetColor(core::Vec4(1.0f, 0.9608f, 0.4118f, 0.15f))
        .SetName(name)
        .AppendTo(parent);
    return glow;
}

} // namespace

PauseWindow::PauseWindow(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : FullScreenWindow(true)
    , _level(&level) {}

PauseWindow::~PauseWindow() = default;

SettingsTittle& PauseWindow::levelTitle() const { return *_levelTitle; }

// Numbers run on through the chapters instead of starting again in each: if the first chapter had
// 10 levels, the third level of the second would be 13. A result of 0 means that there is no game
// state or that the journey does not hold the level, and CreateTargets relies on that.
int PauseWindow::LevelNumber(const std::string& levelID) {
    if (!Progress::Game::HasState()) return 0;
    int number = 0;
    for (const Progress::Chapter& chapter : Progress::Game::State().Journey().Chapters()) {
        for (const core::Ref<Progress::JourneyLevelProgress>& level : chapter.Levels()) {
            ++number;
            if (level->Prefab().LevelID == levelID) return number;
        }
    }
    return 0;
}

// The order counts: _levelNum has to be set before CreateTargets, which puts it into the title.
void PauseWindow::SetUp() {
    FullScreenWindow::SetUp();
    SetName("PauseWindow");
    ZIndex(kDepth);
    titleLabel_->SetFont(UIParams::titleFont())
        .SetFontSize(UI::Unit(65.0f, UI::UnitType::points))
        .SetColorFilling()
        .SetTextByID("pause.title", [](const std::string& text) { return "<* c:fdf9c5;>\u2588</> " + text; })
        .Top(90.0f)
        .SetColor(core::Vec4(0.9922f, 0.9647f, 0.6078f, 1.0f));
    if (bottomLine_) bottomLine_->Hide();
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    // Clears a choice left in the record from before, so that only one made while this window is
    // open counts.
    if (level) level->Connection().Controll.PlayerChoice = 0;
    // The title names the level actually flown.
    const int number = level ? LevelNumber(level->LevelID()) : 0;
    // An unknown level falls back to 1, so the numbered title never shows 0.
    _levelNum = number > 0 ? number : 1;
    CreateTargets();
    auto quit = UI::New<GUI::Components::BottomQuitButton>(GUI::Components::BottomQuitButtonStyle::Blue);
    quit->Style("right:0;bottom:125;z-index:10;").SetName("_quitButton").AppendTo(*this);
    quit->SetAction(core::Keep(this, [](PauseWindow& self) { self.QuitConfirm(); }));
    _quitButton = quit;
    CreateControls();
    CreateSound();
}

// Builds the title and the target rows. The level's own name is used only if the level is outside
// the journey and that name has a translation; otherwise the title is the numbered one.
void PauseWindow::CreateTargets() {
    // A level outside the journey (the tutorial's) is titled by its own name.
    Tarvok::Battle::FrontEnd::LevelFrontEnd* flown = _level.Get();
    const std::string nameKey = flown ? "level." + flown->LevelID() + ".name" : std::string();
    if (flown && LevelNumber(flown->LevelID()) == 0 && Nimbra::Common::Localization::StringExists(nameKey))
        _levelTitle = UI::New<SettingsTittle>(nameKey);
    else
        _levelTitle = UI::New<SettingsTittle>("level.number", std::vector<UI::LabelArg>{_levelNum});
    _levelTitle->Top(341.0f).AppendTo(*this);
    _targetsLabel = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(48.0f, UI::UnitType::points),
                                       UI::TextAlign::center, UI::TextVAlign::top)
                        ->Style("width:100%;top:458;center:0;z-index:5;")
                        .SetName("_targetsLabel")
                        .AppendTo(*this)
                        .Ref();
    _targetsLabel->SetTextByID("select.mission.targets");
    // Stays null when the level is gone or not in the journey; all rows are then shown unticked.
    // The tasks are those of the difficulty being flown, so the same level can show other ticks on
    // another tier.
    Progress::DifficultyProgress* difficulty = nullptr;
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get())
        if (Progress::JourneyLevelProgress* journeyLevel = FindLevel(level->LevelID()))
            difficulty = &journeyLevel->GetDifficultyProgress(level->DifficultyTier);
    const UI::Atlas& main = UI::Atlas::Get("main");
    for (size_t i = 0; i < kTargets.size(); ++i) {
        const Target& t = kTargets[i];
        auto box = UI::New<CheckBox>(false);
        box->Center(0.0f).Top(t.top).SetName(std::string("target ") + std::to_string(i + 1)).AppendTo(*this);
        box->SetIcon(main[t.icon]);
        // Only the first two rows carry a number, 70 and 100, which fills the same text in two
        // ways.
        if (t.percent > 0)
            box->SetFormatedText(t.text, {t.percent});
        else
            box->SetText(t.text);
        // The loop counts from 0 and the task IDs from 1, hence the added one.
        box->SetChecked(difficulty && difficulty->Task(static_cast<Progress::TaskID>(i + 1)));
        targetList.push_back(box);
    }
}

// Left stands for swipes and right for direct control. Without preferences the switch starts on
// the left, and moving it changes the glow but saves nothing.
void PauseWindow::CreateControls() {
    _controlsTitle = UI::New<SettingsTittle>("pause.controls");
    _controlsTitle->Top(1090.0f).AppendTo(*this);
    const Tarvok::Game::GamePrefs* prefs = KitServices::Prefs();
    const bool direct = prefs && prefs->config.ControlType != ControllType::Swipes;
    _controlsSwitcher = UI::New<Switcher>(direct ? SwitcherState::Right : SwitcherState::Left);
    _controlsSwitcher->Style("center:0;top:1250;").SetName("_controlsSwitcher").AppendTo(*this);
    _controlsGlow_1 = Glow(*this, "top:1200;center:-260;width:350;height:350;", "_controlsGlow_1");
    _controlsGlow_2 = Glow(*this, "top:1200;center:260;width:350;height:350;", "_controlsGlow_2");
    const UI::Atlas& buttons = UI::Atlas::Get("buttons");
    _controlsImage_1 = UI::New<UI::TexturedRect>()
                           ->SetSprite(buttons["controls.2"], UI::SpriteSetMode::textureAndSize)
                           .Style("top:1250;center:-275;z-index:5;")
                           .SetName("_controlsImage_1")
                           .AppendTo(*this)
                           .Ref();
    _controlsImage_2 = UI::New<UI::TexturedRect>()
                           ->SetSprite(buttons["controls.1"], UI::SpriteSetMode::textureAndSize)
                           .Style("top:1250;center:275;z-index:5;")
                           .SetName("_controlsImage_2")
                           .AppendTo(*this)
                           .Ref();
    _controlsGlow_2->Hide();
    _controlsSwitcher->BindLeftAdapter(*_controlsImage_1);
    _controlsSwitcher->BindRightAdapter(*_controlsImage_2);
    // Bound after the glows exist, because the handler shows one and hides the other. The switch
    // was created from the stored type, so a first call with its starting state normally finds
    // nothing to change.
    Tarvok::GUI::BindWhileAlive(*this, _controlsSwitcher->State(), [this](SwitcherState state) {
        const bool right = state == SwitcherState::Right;
        if (right) {
            _controlsGlow_2->Show();
            _controlsGlow_1->Hide();
        } else {
            _controlsGlow_1->Show();
            _controlsGlow_2->Hide();
        }
        Tarvok::Game::GamePrefs* p = KitServices::Prefs();
        if (!p) return;
        const ControllType type = right ? ControllType::Direct : ControllType::Swipes;
        // Skips the write and the save when the type is already the stored one.
        if (p->config.ControlType == type) return;
        p->config.ChangeControllType(type);
        // Saved at once: otherwise a restart without another settings change loses it.
        KitServices::SavePrefs();
    });
}

void PauseWindow::CreateSound() {
    _settingsTitle = UI::New<SettingsTittle>("pause.settings");
    _settingsTitle->Top(1605.0f).AppendTo(*this);
    _musicVolumeSlider = UI::New<MusicVolumeSlider>();
    _musicVolumeSlider->Center(0.0f).Top(1770.0f).AppendTo(*this);
    _audioVolumeSlider = UI::New<AudioVolumeSlider>();
    _audioVolumeSlider->Center(0.0f).Top(1925.0f).AppendTo(*this);
}

void PauseWindow::QuitConfirm() {
    // Cancelling leaves the window as it was; confirming quits.
    auto confirm = UI::New<Tarvok::Emvironments::Base::RequestConfirmPopUp>(
        core::Weakly(this, [](PauseWindow& self) { self.Quit(); }), kQuitKey, 430, 345);
    confirm->Style("bottom:120;right:0;z-index:50;").SetName("ConfirmPopUp").AppendTo(*this);
}

// The choice is written before Remove, since removal lowers the pause request; in the other order
// the pause could end with no choice in the record.
void PauseWindow::Quit() {
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get())
        level->Connection().Controll.PlayerChoice = 4;
    Remove();
}

// Lowering the request belongs here and not in Quit, so that closing the window without quitting
// ends the pause too. PlayerChoice is left alone, which lets the one written by Quit outlast the
// window.
void PauseWindow::OnRemove() {
    FullScreenWindow::OnRemove();
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get())
        level->Connection().Controll.PauseRequest = false;
}

} // namespace Tarvok::Emvironments::Battle
