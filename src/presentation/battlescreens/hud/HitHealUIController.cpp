/*
 * Lays a red and a green vignette over the battle and flares them when the player's plane reports
 * a hit or a heal. SetUp builds both layers and watches the level's state; the first Process state
 * that finds a plane connects Hit and Heal to its events, and OnRemove disconnects them. Update
 * only advances the clock by which Hit decides whether to add the running sum to a loss.
 */
#include "presentation/battlescreens/hud/HitHealUIController.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/destroy/DestroyablePlayerViews.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "ui/animation/KeyFrames.h"

#include <algorithm>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::Battle::Core::LevelState;
using Tarvok::Battle::FrontEnd::DestroyablePlayerPlaneView;

HitHealUIController::HitHealUIController(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : levelFr(&level) {}

HitHealUIController::~HitHealUIController() = default;

void HitHealUIController::SetUp() {
    Chain::SetUp();
    // The layer covers the whole screen, so it and both vignettes ignore events; otherwise they
    // could take touches meant for the battle.
    Style("width:100%;height:100%;z-index:50;").SetName("HitHighlighter").IgnoreEvents(true);
    AppendToRoot();
    core::Ref<engine::Texture> vignette =
        Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/damage_highlightTxt");
    auto flash = [&](const char* style, const char* name) {
        auto effect = UI::New<UI::TexturedRect>()->Style(style).SetName(name).AppendTo(*this).Ref();
        effect->IgnoreEvents(true);
        if (vignette) effect->SetTexture(vignette);
        return effect;
    };
    _hitEffect = flash("width:100%;height:100%;color:#ff000000;", "_hitEffect");
    _healEffect = flash("width:100%;height:100%;color:#00ff0000;", "_healEffect");
    levelFr.Lock()->State().BindObserver(
        {this, core::Weakly(this, [](HitHealUIController& self,
                                     Nimbra::Common::ObservableValueChanged<LevelState>& e) {
             self.StateChanged(e.Value());
         })});
}

// _binded keeps a repeated Process state from connecting twice, which would run Hit twice for one
// event. With no plane yet it stays false, and the next Process state tries again.
void HitHealUIController::StateChanged(LevelState state) {
    if (_binded || state != LevelState::Process) return;
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = levelFr.Get();
    auto* plane =
        level ? dynamic_cast<DestroyablePlayerPlaneView*>(level->DestroyablePlayerPlane()) : nullptr;
    if (!plane) return;
    _binded = true;
    _plane = plane;
    _hitToken = plane->OnHitEvent.Connect(
        core::Weakly(this, [](HitHealUIController& self, float h) { self.Hit(h); }));
    _healToken = plane->OnHealEvent.Connect(
        core::Weakly(this, [](HitHealUIController& self, float h) { self.Heal(h); }));
}

void HitHealUIController::OnRemove() {
    Chain::OnRemove();
    if (auto* plane = dynamic_cast<DestroyablePlayerPlaneView*>(_plane.Get())) {
        plane->OnHitEvent.Disconnect(_hitToken);
        plane->OnHealEvent.Disconnect(_healToken);
    }
}

void HitHealUIController::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    _timer += deltaSeconds;
}

void HitHealUIController::Hit(float health) {
    _hitEffect->StopAnimation(false);
    float loss = _prevHealth - health;
    float peak = 1.0f;
    // A loss of MAX_EDGE or more keeps the peak at 1 and leaves the timer and the running sum
    // untouched.
    if (loss < MAX_EDGE) {
        if (_timer < 1.0f)
            loss += _damagePerSecond;
        else
            _timer = 0.0f;
        _damagePerSecond = loss;
        peak = std::clamp(loss * 4.0f, 0.0f, 1.0f);
    }
    _lastPeak = peak;
    _hitEffect->Animate(0.05f, {core::Make<UI::Animations::Opacity>(peak)});
    _hitEffect->Animate(1.0f, {core::Make<UI::Animations::Opacity>(0.0f)});
}

void HitHealUIController::Heal(float) {
    _healEffect->StopAnimation(false);
    _healEffect->Animate(0.05f, {core::Make<UI::Animations::Opacity>(0.5f)});
    _healEffect->Animate(0.75f, {core::Make<UI::Animations::Opacity>(0.0f)});
}

} // namespace Tarvok::Emvironments::Battle
