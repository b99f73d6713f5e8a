/*
 * Connects the player's plane to the level front end: it registers the plane at start, then turns
 * each health report into a bar value and a hit or heal signal. The bar is created by the first
 * report and closed on disable or destroy.
 */
#include "presentation/battleview/destroy/DestroyablePlayerViews.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void DestroyablePlayerPlaneView::CustomStartActon() {
    DestroyableView::CustomStartActon();
    if (EntityView* entity = EntityOwner()) entity->LevelFront().RegisterPlayerPlane(*this);
}

void DestroyablePlayerPlaneView::TurnOnInvunarability() {
    if (engine::SceneObject* aura = _invunarableAura.Get()) aura->SetActive(true);
}

void DestroyablePlayerPlaneView::TurnOffInvunarability() {
    if (engine::SceneObject* aura = _invunarableAura.Get()) aura->SetActive(false);
}

void DestroyablePlayerPlaneView::HealthChanged(float health) {
    if (!_healthBar)
        if (EntityView* entity = EntityOwner())
            _healthBar = entity->LevelFront().Host().CreateBar(HealthBarKind::FullPlayer, Owner());
    if (_healthBar) _healthBar->SetValue(health);
    // Compared with the previous report, starting from 1. Going from 1.0 to 0.7 raises a hit, from
    // 0.7 to 0.9 a heal, and an unchanged value neither.
    if (health < _prevHealth) OnHitEvent.Raise(health);
    if (health > _prevHealth) OnHealEvent.Raise(health);
    _prevHealth = health;
}

void DestroyablePlayerPlaneView::CloseBar() {
    if (!_healthBar) return;
    _healthBar->Close();
    _healthBar.Reset();
}

} // namespace Tarvok::Battle::FrontEnd
