#pragma once
// A blast sphere taken from the instance pools: it appears at a point with no size
// and grows to a given radius over a lifetime, then goes back to its pool. The
// shockwave of a destroyed unit and a drone's retaliation burst both show one.
#include "core/Math.h"
#include "core/Ref.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class GrowingSphere {
public:
    // Replaces any sphere still growing. Does nothing without a prefab or pools.
    void Play(const core::Ref<engine::Template>& prefab, const core::Vec3& position, float radius);
    // Grows the sphere by one frame of `seconds`; releases it after `lifetime`.
    void Update(float seconds, float lifetime);
    // Hides the sphere, which gives it back to its pool.
    void Release();

    engine::SceneObject* Sphere() const;
    bool Active() const { return _isActive; }
    const core::Vec3& FinalSize() const { return _final_size; }

private:
    bool _isActive = false;
    float _timer = 0.0f;
    core::Vec3 _final_size{0.0f};
    core::Weak<engine::SceneObject> _spawnedTrans;
};

} // namespace Tarvok::Battle::FrontEnd
