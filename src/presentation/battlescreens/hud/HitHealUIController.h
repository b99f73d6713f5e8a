#pragma once
// The screen's red flash on a hit and green flash on a heal: a vignette over the
// whole battle that flares to an opacity set by the loss of health and fades back.
// Hits that come within a second of each other add up.
#include "core/Signal.h"
#include "domain/simulation/core/LevelState.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

class HitHealUIController : public Nimbra::UI::Chain<HitHealUIController, Nimbra::UI::Rect> {
public:
    // A loss of a quarter of the health or more flashes at full strength.
    static constexpr float MAX_EDGE = 0.25f;

    explicit HitHealUIController(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    ~HitHealUIController() override;

    void Hit(float health);
    void Heal(float health);
    void Update(float deltaSeconds) override;

    // The peak the last hit flashed to.
    float LastHitPeak() const { return _lastPeak; }
    Nimbra::UI::TexturedRect& hitEffect() const { return *_hitEffect; }
    Nimbra::UI::TexturedRect& healEffect() const { return *_healEffect; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void StateChanged(Tarvok::Battle::Core::LevelState state);

    core::Ref<Nimbra::UI::TexturedRect> _hitEffect;
    core::Ref<Nimbra::UI::TexturedRect> _healEffect;
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> levelFr;
    bool _binded = false;
    // The loss is measured from full health, as the flash was tuned.
    float _prevHealth = 1.0f;
    float _timer = 0.0f;
    float _damagePerSecond = 0.0f;
    float _lastPeak = 0.0f;
    core::Token _hitToken, _healToken;
    core::Weak<core::Object> _plane;
};

} // namespace Tarvok::Emvironments::Battle
