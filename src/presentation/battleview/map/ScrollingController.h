#pragma once
// A stand-alone scroller for scenes without a battle (previews, test scenes): it
// moves a camera holder and a plane holder forward and activates the scene's
// scrolling activators as it passes them.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// Switches its target on once the scrolling reaches it.
class ScrollingActivator : public engine::ComponentOf<ScrollingActivator> {
public:
    // The distance from an object's place to the scrolling that first shows it.
    static constexpr float kViewReach = 306.0f;

    int SafeZone = 0;
    core::Weak<engine::SceneObject> target;
    float ActivationScrolling = 0.0f;
    float DeactivationScrolling = 0.0f;

    ScrollingActivator() = default;
    ScrollingActivator(const ScrollingActivator& other)
        : ComponentOf(other)
        , SafeZone(other.SafeZone)
        , target(other.target) {}

    void Activate();
    // Computes the thresholds and hides the target, once.
    void Prepare();

protected:
    void Awake() override { Prepare(); }

private:
    bool _prepared = false;
};

class ScrollingController : public engine::ComponentOf<ScrollingController> {
public:
    float ScrollingSpeed = 20.0f;
    core::Weak<engine::SceneObject> CameraHolder;
    core::Weak<engine::SceneObject> PlaneHolder;

    ScrollingController() = default;
    ScrollingController(const ScrollingController& other)
        : ComponentOf(other)
        , ScrollingSpeed(other.ScrollingSpeed)
        , CameraHolder(other.CameraHolder)
        , PlaneHolder(other.PlaneHolder) {}

    void UpdateDeactvation() {}
    float Scrolled() const { return _scrilling; }

protected:
    void Start() override;
    void Update() override;

private:
    core::Vec3 _cameraStart{0.0f};
    core::Vec3 _planeStart{0.0f};
    std::deque<core::Weak<ScrollingActivator>> _activationQueue;
    std::vector<core::Weak<ScrollingActivator>> _deactivationList;
    float _scrilling = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
