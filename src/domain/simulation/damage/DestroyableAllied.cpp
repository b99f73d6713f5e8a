/*
 * Registers allied parts with the collision manager while they are active and handles the death of
 * the player's plane. At zero health the plane does not run Action; it asks its handlers first,
 * and unless one cancels, raises the offer and records the death.
 */
#include "domain/simulation/damage/DestroyableAllied.h"

#include "core/Log.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"

namespace Tarvok::Battle::BackEnd {

void DestroyableAllied::CustomActivationActions() { BackLevel().Collision().RegisterPlayer(*this); }

void DestroyableAllied::CustomDeactivationActions() { BackLevel().Collision().RemovePlayer(*this); }

void DestroyablePlayerPlane::ForcedDestroyPlane() {
    // Goes straight to Action, so no handler can cancel this destruction.
    BackLevel().PlayerProgress->PlayerHited();
    Action();
}

void DestroyablePlayerPlane::OnHited(int32_t byUniqID) {
    LevelBackend& level = BackLevel();
    level.PlayerProgress->PlayerHited();
    LastHitScrollPosition = level.ScrollingOffset;
    KilledByUniqID = byUniqID;
}

void DestroyablePlayerPlane::ZeroHealthProccessing() {
    if (IsDestroyed) return;
    OnPlayerDestroyRequest request(*this);
    for (size_t i = 0; i < OnDestroyRequest.size(); ++i) {
        try {
            OnDestroyRequest[i](request);
        } catch (const std::exception& e) {
            // A handler that throws is logged and the remaining ones still get the request.
            core::Log::Exception(e);
        }
    }
    if (request.IsCanceled) return;
    OfferAdvertising.Raise(*this);
    LevelBackend& level = BackLevel();
    const core::Vec3 p = Owner()->WorldPosition();
    level.PlayerProgress->FixPlayerDeath(level.ScrollingOffset, KilledByUniqID, core::Vec2(p.x, p.z),
                                         level.IsItBoss(KilledByUniqID));
}

} // namespace Tarvok::Battle::BackEnd
