/*
 * Samples the owner's forward direction into a ring of 30 entries and points the controlled
 * objects along their mean. At 0.2 s a sample the ring spans about 6 seconds.
 */
#include "presentation/battleview/scripts/InertialRatorion.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void InertialRatorion::Start() {
    _transform = &Owner();
    // The full ring is filled because the mean always divides by 30, even before real samples
    // arrive.
    _history.fill(core::Vec3(0.0f, 0.0f, 1.0f));
}

core::Vec3 InertialRatorion::MeanDirection() const {
    core::Vec3 sum(0.0f);
    for (const core::Vec3& d : _history)
        sum += d;
    return sum * ACCUM_MULTYPLER;
}

void InertialRatorion::Update() {
    _delay += Time().deltaSeconds;
    if (_delay >= HYSTORY_INTERVAL) {
        _delay = 0.0f;
        _history[static_cast<size_t>(_pointer)] = _transform->Forward();
        _pointer = (_pointer + 1) % HYSTORY_LENGTH;
    }
    const core::Vec3 mean = MeanDirection();
    // Opposite samples can cancel out, such as 15 along +Z and 15 along -Z; with no direction
    // left, the objects keep their last rotation.
    if (glm::dot(mean, mean) < 1e-12f) return;
    const core::Quat look = core::LookRotation(mean, core::Vec3(0.0f, 1.0f, 0.0f));
    for (const core::Weak<engine::SceneObject>& controlled : _controlledTransform)
        if (engine::SceneObject* o = controlled.Get()) o->SetRotation(look);
}

} // namespace Tarvok::Battle::FrontEnd
