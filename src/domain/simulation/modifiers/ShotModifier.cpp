/*
 * Connects the hits of the input emitters to a follow-up action. Activation subscribes once per
 * listed PUID and deactivation removes those subscriptions by their stored ids. A hit runs
 * OnHitHandler, which by default computes the shot parameters and passes them to GenerateNewShot.
 */
#include "domain/simulation/modifiers/ShotModifier.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/shots/Shot.h"
#include "domain/simulation/shots/ShotEmitter.h"

namespace Tarvok::Battle::BackEnd {

ShotModifier::ShotModifier(const Json& root)
    : BackComponent(root)
    , _targetEmitterPuid(Core::ReadInt(root, "puid", -1)) {
    const Json* inputs = root.IsObject() ? root.Find("in_puids") : nullptr;
    if (inputs && inputs->IsArray()) {
        for (size_t i = 0; i < inputs->Size(); ++i)
            _shotInputEmitters.push_back(Core::ItemInt(inputs->At(i)));
    }
}

// Returns null for an index outside the list, so callers may ask for input 0 when "in_puids" is
// absent.
ShotEmitter* ShotModifier::GetInputEmitter(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _shotInputEmitters.size()) return nullptr;
    return OwnerEntity().GetComponentByPUID<ShotEmitter>(_shotInputEmitters[static_cast<size_t>(index)]);
}

void ShotModifier::CustomActivationActions() {
    _targetEntityID = OwnerEntity().InstanceID;
    CollisionManager& collision = BackLevel().Collision();
    for (int32_t puid : _shotInputEmitters) {
        // The callback holds a weak reference, so it does nothing if the modifier has been
        // destroyed or is inactive when a hit arrives.
        _subscriptions.push_back(collision.SubscribeOnHit(
            _targetEntityID, puid, [weak = core::Weak<ShotModifier>(this)](Shot* shot, Destroyable& destr) {
                if (ShotModifier* self = weak.Get(); self && self->IsActive())
                    self->OnHitHandler(shot, destr);
            }));
    }
}

void ShotModifier::CustomDeactivationActions() {
    CollisionManager& collision = BackLevel().Collision();
    for (int64_t id : _subscriptions)
        collision.UnSubscribeOnHit(_targetEntityID, id);
    _subscriptions.clear();
}

void ShotModifier::OnHitHandler(Shot* shot, Destroyable&) {
    if (!shot) return;
    GenerateNewShot(*shot, OtputShotParams(*shot));
}

void ShotModifier::FireFrom(ShotEmitter* emitter, const ShotParams& params) {
    if (!emitter) return;
    const core::Vec3 base = Owner()->WorldPosition();
    // The offset is relative to the owner, and plane y maps to world z. A hit at (12, 40) with the
    // owner at x 2, z 10 gives (10, 0, 30).
    emitter->SetOffset(core::Vec3(params.Position.x - base.x, 0.0f, params.Position.y - base.z));
    emitter->Shot(params.Direction);
}

} // namespace Tarvok::Battle::BackEnd
