/*
 * Scales the owner in proportion to elapsed time.
 */
#include "presentation/battleview/scripts/ScaledShockWave.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

void ScaledShockWave::SetAOERadius(float radius, float lifeTime) {
    _ttl = lifeTime;
    _radius = radius;
    _targetScale = core::Vec3(radius);
}

void ScaledShockWave::UpdateAction() {
    _time += Time().deltaSeconds;
    // Checking the end first also keeps a zero lifetime from reaching the division below. With
    // radius 5 and lifetime 0.5, 0.1 s gives scale 1.
    if (_time >= _ttl) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetLocalScale(_targetScale * std::clamp(_time / _ttl, 0.0f, 1.0f));
}

} // namespace Tarvok::Battle::FrontEnd
