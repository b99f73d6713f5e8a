#pragma once
// Allied destroyables and the player's jet: the jet keeps the player's health bar,
// tells the HUD of each hit and heal, and shows its aura while invulnerable.
#include "core/Signal.h"
#include "presentation/battleview/destroy/DestroyableView.h"
#include "presentation/battleview/level/IBattleViewHost.h"

namespace Tarvok::Battle::FrontEnd {

class DestroyablePlayerView : public ViewOf<DestroyablePlayerView, DestroyableView> {
public:
    static constexpr int kComponentType = 11;
};

class DestroyablePlayerPlaneView : public ViewOf<DestroyablePlayerPlaneView, DestroyablePlayerView> {
public:
    static constexpr int kComponentType = 21;

    void CustomStartActon() override;
    void TurnOnInvunarability() override;
    void TurnOffInvunarability() override;
    void HealthChanged(float health) override;
    void CustomDestroyAction() override { CloseBar(); }
    void CustomDisableAction() override { CloseBar(); }

    // The new health fraction after a hit or a heal.
    core::Signal<float> OnHitEvent;
    core::Signal<float> OnHealEvent;

    core::Weak<engine::SceneObject> _invunarableAura;
    static constexpr auto kFields =
        core::Extend(DestroyableView::kFields,
                     core::Field("_invunarableAura", &DestroyablePlayerPlaneView::_invunarableAura));

    DestroyablePlayerPlaneView() = default;
    DestroyablePlayerPlaneView(const DestroyablePlayerPlaneView& other)
        : ViewOf(other)
        , _invunarableAura(other._invunarableAura) {}

private:
    void CloseBar();

    float _prevHealth = 1.0f;
    core::Ref<IHudMarker> _healthBar;
};

} // namespace Tarvok::Battle::FrontEnd
