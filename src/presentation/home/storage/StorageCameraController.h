#pragma once
// Turns the storage scene's camera from one tab's view to another's in half a
// second, easing in and out. Each tab has one object of its own in the scene, shown
// only while that tab's view is on screen: the next one appears as the turn starts,
// the last one leaves when it ends.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Tarvok::Emvironments::Base {

class StorageCameraController : public engine::ComponentOf<StorageCameraController> {
public:
    // A turn lasts 1 / kTurnRate seconds.
    static constexpr float kTurnRate = 2.0f;

    // Euler degrees, one per tab in tab order.
    std::vector<core::Vec3> _rotations;
    std::vector<core::Weak<engine::SceneObject>> _objects;

    static constexpr auto kFields =
        core::Fields(core::Field("_rotations", &StorageCameraController::_rotations),
                     core::Field("_objects", &StorageCameraController::_objects));

    StorageCameraController() = default;
    StorageCameraController(const StorageCameraController& other)
        : ComponentOf(other)
        , _rotations(other._rotations)
        , _objects(other._objects) {}

    // An index with no rotation is ignored.
    void TransitTo(int index);

    bool IsTransition() const { return isTransition_; }
    int CurrentIndex() const { return currentIndex_; }
    float Progress() const { return progress_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetObjectActive(int index, bool active);

    std::vector<core::Quat> targets_;
    core::Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
    core::Quat to_{1.0f, 0.0f, 0.0f, 0.0f};
    float progress_ = 0.0f;
    bool isTransition_ = false;
    bool started_ = false;
    int oldIndex_ = 0;
    int currentIndex_ = 0;
};

} // namespace Tarvok::Emvironments::Base
