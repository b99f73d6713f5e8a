/*
 * Samples a curve at the target's height every frame and uses the result as its uniform scale,
 * hiding it where the curve is not positive.
 */
#include "presentation/battleview/map/ScaleAndEnableByY.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void ScaleAndEnableByY::Init() {
    _enabled = Owner().ActiveSelf();
    _transform = target;
}

void ScaleAndEnableByY::Cansel() {
    if (engine::SceneObject* t = target.Get()) {
        t->SetLocalScale(core::Vec3(1.0f));
        t->SetActive(true);
    }
}

void ScaleAndEnableByY::CkeckLevel() {
    engine::SceneObject* t = _transform.Get();
    if (!t) return;
    const float s = _scaleCurve.Evaluate(t->Position().y);
    // The flag limits SetActive to the crossings; while hidden, the last positive scale stays.
    if (s > 0.0f) {
        if (!_enabled) {
            t->SetActive(true);
            _enabled = true;
        }
        t->SetLocalScale(core::Vec3(s));
    } else if (_enabled) {
        t->SetActive(false);
        _enabled = false;
    }
}

} // namespace Tarvok::Battle::FrontEnd
