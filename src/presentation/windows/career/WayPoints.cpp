/*
 * Implements the elements placed along the pilot path. The medal point and the reward point build
 * their look in SetUp and then bind to a game value, whose callback switches a sprite or shows and
 * hides overlays. The numbered level point has no binding and keeps the look it was built with.
 * Overlays are created up front and toggled, so a state change creates no elements.
 */
#include "presentation/windows/career/WayPoints.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Progress::PilotStageState;

namespace {

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

const char* PointSprite(bool filed) { return filed ? "pilotway.point.1" : "pilotway.point.0"; }

} // namespace

WayPoint::WayPoint(int number)
    : _number(number) {}

WayPoint::~WayPoint() = default;

void WayPoint::SetUp() {
    QuadApi::SetUp();
    // The unlit sprite matches the initial _filed value. SetFiled relies on that, since it returns
    // early when asked for the state it already has.
    SetSprite(UI::Atlas::Sprite("home", PointSprite(false)), UI::SpriteSetMode::textureOnly);
    Size(79.0f, 83.0f).Center(0.0f).ZIndex(5).SetName("WayPoint");
    // Without a game state there is no journey to follow, so the point stays unlit.
    if (!Progress::Game::HasState()) return;
    // The point for count 5 is lit at 5 medals and above, and goes dark again if the count drops
    // to 4.
    BindWhileAlive(*this, Progress::Game::State().Journey().MedalsCount(),
                   [this](int medals) { SetFiled(medals >= _number); });
}

WayPoint& WayPoint::SetFiled(bool filed) {
    if (filed == _filed) return *this;
    _filed = filed;
    SetSprite(UI::Atlas::Sprite("home", PointSprite(filed)), UI::SpriteSetMode::textureOnly);
    return *this;
}

WayRewardPoint::WayRewardPoint(Progress::PilotPathStage& stage)
    : pilotPathStage(&stage) {}

WayRewardPoint::~WayRewardPoint() = default;

// Stacks the parts by z-index: back glow 4, reward icon 5, shadow 14, then lock, ready glow and
// mark at 15, and the rich border on top at 20. The shadow thus dims the icon but not the lock.
void WayRewardPoint::SetUp() {
    Chain::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    const UI::Atlas& main = UI::Atlas::Get("main");
    Size(250.0f, 250.0f).Center(0.0f).ZIndex(5).SetName("WayRewardPoint");
    // The icon is built once from the stage's reward. Unlike the state, the reward is not bound.
    auto icon = Common::RewardIconCompact::Create(pilotPathStage->Reward(), 0.9f);
    icon->Style("middle:0;center:0;z-index:5;").AppendTo(*this);
    _readyGlow = UI::New<UI::Panel>(Pt(29.0f))
                     ->SetSprite(home["pilotway.reward.avalible.glow"], UI::Unit(29.0f))
                     .Style("middle:0;center:0;width:281.5;height:281.5;z-index:15;")
                     .SetName("_avalibleGlow")
                     .AppendTo(*this)
                     .Ref();
    // The ready glow (281.5), the rich border (300) and the back glow (600 by 315) are larger than
    // the 250 by 250 point, and these three are marked as outer.
    _readyGlow->SetOuter(true, nullptr);
    _notReadyShadow = UI::New<UI::TexturedRect>()
                          ->SetColor(core::Vec4(0.0f, 0.0f, 0.0f, 0.55f))
                          .Style("width:247.5;height:247.5;middle:0;center:0;z-index:14;padding:4;")
                          .SetName("_notReadyShadow")
                          .AppendTo(*this)
                          .Ref();
    _notReadyLock = UI::New<UI::TexturedRect>()
                        ->SetSprite(main["icon.lock"])
                        .Style("middle:0;center:0;z-index:15;")
                        .SetName("_notReadyLock")
                        .AppendTo(*this)
                        .Ref();
    _recievedMark = UI::New<UI::TexturedRect>()
                        ->SetSprite(main["temp.selector.galka"])
                        .Style("top:20;right:20;z-index:15;")
                        .SetName("_recievedMark")
                        .AppendTo(*this)
                        .Ref();
    _richBorder = UI::New<UI::Panel>(Pt(34.0f))
                      ->SetSprite(home["pilotway.reward.border.rich"], UI::Unit(34.0f))
                      .Style("middle:0;center:0;width:300;height:300;z-index:20;")
                      .SetName("_richBorder")
                      .AppendTo(*this)
                      .Ref();
    _richBorder->SetOuter(true, nullptr);
    _backGlow = UI::New<UI::TexturedRect>()
                    ->SetSprite(home["pilotway.reward.backglow"])
                    .Style("middle:0;center:0;width:600;height:315;z-index:4;")
                    .SetName("_backGlow")
                    .AppendTo(*this)
                    .Ref();
    _backGlow->SetOuter(true, nullptr);
    // Starts with the overlays hidden, because Show leaves them untouched for a state it does not
    // know. The binding comes after this loop, so that hiding cannot undo what Show has set.
    for (UI::Element* e :
         {static_cast<UI::Element*>(_readyGlow.Get()), static_cast<UI::Element*>(_richBorder.Get()),
          static_cast<UI::Element*>(_backGlow.Get()), static_cast<UI::Element*>(_recievedMark.Get()),
          static_cast<UI::Element*>(_notReadyLock.Get()), static_cast<UI::Element*>(_notReadyShadow.Get())})
        e->Hide();
    BindWhileAlive(*this, pilotPathStage->State(), [this](PilotStageState state) { Show(state); });
}

// Turns the state into overlay visibility: NotReady shows shadow and lock, Ready shows both glows
// and the border, Taked shows the mark. Each overlay is set on every accepted call, so nothing is
// left over from the previous state.
void WayRewardPoint::Show(PilotStageState state) {
    auto set = [](UI::Element& e, bool shown) { shown ? e.Show() : e.Hide(); };
    switch (state) {
    case PilotStageState::NotReady:
    case PilotStageState::Ready:
    case PilotStageState::Taked:
        break;
    // The enum is an int32_t underneath and can hold a value outside the three names. Such a value
    // keeps the current look.
    default:
        return;
    }
    set(*_readyGlow, state == PilotStageState::Ready);
    set(*_recievedMark, state == PilotStageState::Taked);
    set(*_notReadyShadow, state == PilotStageState::NotReady);
    set(*_notReadyLock, state == PilotStageState::NotReady);
    set(*_richBorder, state == PilotStageState::Ready);
    set(*_backGlow, state == PilotStageState::Ready);
}

WayLevelPoint::WayLevelPoint(int number)
    : _number(number) {}

WayLevelPoint::~WayLevelPoint() = default;

void WayLevelPoint::SetUp() {
    Chain::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    Size(250.0f, 250.0f).Center(0.0f).ZIndex(5).SetName("LevelPoint");
    _back = UI::New<UI::TexturedRect>()
                ->SetSprite(home["pilotway.level.back.1"])
                .Style("middle:0;center:0;")
                .SetName("_back")
                .AppendTo(*this)
                .Ref();
    // The number becomes part of the sprite name, so 7 asks for "maps.levelIcon.digit.7". The home
    // atlas needs an entry for any number passed to the constructor.
    _numberIcon = UI::New<UI::TexturedRect>()
                      ->SetSprite(home["maps.levelIcon.digit." + std::to_string(_number)] * 1.4f)
                      .Style("middle:0;center:0;z-index:5;")
                      .SetName("_numberIcon")
                      .AppendTo(*this)
                      .Ref();
}

} // namespace Tarvok::GUI::Components
