/*
 * Puts the battle's running numbers on the screen as labels, plates and a bar. Tier, progress,
 * stars and score are pushed: SetUp builds the element and then binds a handler to an observable
 * of the level's player progress, which rewrites the text or the bar on a change. The scroll
 * distance is pulled instead, read from the level in Update. The level is held weakly, but the
 * SetUp methods that bind lock it without a check, so it must be alive when those elements are set
 * up.
 */
#include "presentation/battlescreens/hud/HudCounters.h"

#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <cmath>
#include <fmt/format.h>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;

namespace {

constexpr const char* kAtlas = "battle";
constexpr core::Vec4 kOutline{0.0f, 0.0f, 0.0f, 1.0f};

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::Unit Pixels(float v) { return UI::Unit(v, UI::UnitType::pixel); }

} // namespace

ChainState::ChainState(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : _level(&level) {}

void ChainState::SetUp() {
    Chain::SetUp();
    Style("width:682;height:115;top:148;center:0;color:#ffffff50;z-index:200;")
        .SetName("ChainState")
        .AppendToRoot();
    auto back = UI::New<UI::StretchHorizontal>(Points(56.0f));
    back->SetSprite(UI::Atlas::Sprite(kAtlas, "chain.back.stratch"), Pixels(56.0f))
        .Style("width:682;center:0;")
        .SetName("chain.back")
        .AppendTo(*this);
    auto track = UI::New<UI::StretchHorizontal>(Points(56.0f));
    track->SetSprite(UI::Atlas::Sprite(kAtlas, "chain.progress.back"), Pixels(10.0f))
        .Style("width:642;left:20;top:23;z-index:10;")
        .SetName("chain.progress.back")
        .AppendTo(*back);
    // This is kept as a member, unlike the back and the track, because SetProgress resizes it
    // later. It lies at the same left and top as the track but with a higher z-index, so it covers
    // the track from the left.
    _progressStretch = UI::New<UI::StretchHorizontal>(Points(56.0f));
    _progressStretch->SetSprite(UI::Atlas::Sprite(kAtlas, "chain.progress.front"), Pixels(10.0f))
        .Style("left:20;top:23;z-index:15;")
        .SetName("chain.progress.front")
        .AppendTo(*back);
    _progressStretch->Hide();
    _tierLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(60.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->SDF_SetThreshold(0.2f, 0.35f)
            .Style("top:45;center:0;width:100%;")
            .SetName("_tierLabel")
            .AppendTo(*this)
            .Ref();
    // The bindings come last because their handlers write to _tierLabel and _progressStretch, and
    // the first value may arrive while binding.
    auto& progress = _level.Lock()->PlayerProgress();
    GUI::BindWhileAlive(*this, progress.ChainTier(), [this](int tier) { SetTier(tier); });
    GUI::BindWhileAlive(*this, progress.ChainTierProgress(), [this](int p) { SetProgress(p); });
}

// Tiers count from 1 while the array counts from 0: tier 1 reads "NICE" and tier 8 "GODLIKE".
// Zero, negative numbers and tiers above 8 give the blank.
void ChainState::SetTier(int tier) {
    _tier = tier;
    // A blank keeps the label's line, so the bar does not jump when the first tier comes.
    if (tier <= 0 || tier > static_cast<int>(kTiersString.size()))
        _tierLabel->SetText(" ");
    else
        _tierLabel->SetText(kTiersString[static_cast<size_t>(tier - 1)]);
}

// Progress is counted in tenths of the track, so 5 gives 5 * 0.1 * 642 = 321 and 10 fills it.
// There is no clamp here: a value above 10 would run past the track's end.
void ChainState::SetProgress(int progress) {
    _progress = progress;
    if (progress == 0) {
        _progressStretch->Width(0.0f);
        _progressStretch->Hide();
        return;
    }
    // The bar was hidden at zero and in SetUp, so it has to be shown again before a new width can
    // be seen.
    _progressStretch->Show();
    _progressStretch->Width(static_cast<float>(progress) * 0.1f * kTrackWidth);
}

ChainTier::ChainTier(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : Chain(Points(65.0f), UI::TextAlign::center, UI::TextVAlign::top)
    , _level(&level) {}

void ChainTier::SetUp() {
    Chain::SetUp();
    SDF_Effect_Stroke(kOutline, 0.15f, 0.05f);
    Style("width:1200;height:90;center:0;top:120;color:#ffffff;").SetName("TierCount").AppendToRoot();
    // Tier and progress arrive separately, so each handler stores its own value and Refresh writes
    // the whole line from both. Until the second binding delivers, the line shows that member's
    // initial 0.
    auto& progress = _level.Lock()->PlayerProgress();
    GUI::BindWhileAlive(*this, progress.ChainTier(), [this](int tier) {
        _tier = tier;
        Refresh();
    });
    GUI::BindWhileAlive(*this, progress.ChainTierProgress(), [this](int p) {
        _progress = p;
        Refresh();
    });
}

// Progress 4 in tier 2 reads "p:4/10   Tier:(2)".
void ChainTier::Refresh() { SetText(fmt::format("p:{}/10   Tier:({})", _progress, _tier)); }

StarsCountHolder::StarsCountHolder(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : _level(&level) {}

void StarsCountHolder::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite(kAtlas, "starHolder.back"), UI::SpriteSetMode::textureAndSize)
        .Style("left:0;top:300;z-index:50;")
        .SetName("stars holder")
        .AppendToRoot();
    _countLabel =
        UI::New<UI::Label>(UIParams::digitsFont(), Points(70.0f), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("left:120;top:18;")
            .SetName("_countLabel")
            .AppendTo(*this)
            .Ref();
    // The handler writes to _countLabel, so the label has to be created before this binding.
    GUI::BindWhileAlive(*this, _level.Lock()->PlayerProgress().StarsCollected(),
                        [this](int stars) { _countLabel->SetText(std::to_string(stars)); });
}

ScoresCounter::ScoresCounter(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : Chain(Points(80.0f), UI::TextAlign::center, UI::TextVAlign::top)
    , _level(&level) {}

void ScoresCounter::SetUp() {
    Chain::SetUp();
    SDF_Effect_Stroke(kOutline, 0.15f, 0.05f);
    Style("width:1200;height:90;center:0;top:30;color:#ffcc00;").SetName("ScoresCount").AppendToRoot();
    GUI::BindWhileAlive(*this, _level.Lock()->PlayerProgress().Scores(),
                        [this](int score) { SetText(std::to_string(score)); });
}

ScrollingCounter::ScrollingCounter(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : Chain(Points(70.0f), UI::TextAlign::right, UI::TextVAlign::top)
    , _levelFront(&level) {}

void ScrollingCounter::SetUp() {
    Chain::SetUp();
    SDF_Effect_Stroke(kOutline, 0.15f, 0.05f);
    Style("width:500;height:90;right:30;bottom:30;color:#ffcc00;").SetName("ScrollingCounter").AppendToRoot();
}

// Runs each frame and leaves the last text standing once the level has gone.
void ScrollingCounter::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _levelFront.Get();
    if (!level) return;
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    const int scroll = static_cast<int>(std::trunc(level->Scrolling()));
    // The text is rebuilt only when the number changes.
    if (scroll == _shown) return;
    // _shown starts at -1, so a scroll of 0 still counts as a change and is written on the first
    // update.
    _shown = scroll;
    SetText(std::to_string(scroll));
}

} // namespace Tarvok::Emvironments::Battle
