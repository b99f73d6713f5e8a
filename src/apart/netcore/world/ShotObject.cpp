/*
 * Prepares pooled shots for flight. The constructor supplies the single state, and InitShot then
 * loads a kind's data into the shot, builds its colliders and restarts that state.
 */
#include "apart/netcore/world/ShotObject.h"

namespace Tarvok::Core::Battle {

SimpleShotObject::SimpleShotObject() {
    BaseObjectState state;
    // Zero speeds keep a fresh shot still until values are set on its state.
    state.Speed = 0;
    state.AngleSpeed = 0;
    state.Activities.emplace_back();
    States.push_back(std::move(state));
}

void SimpleShotObject::Angle(float value) {
    angle_ = value;
    ShotData.Speed = RotateY(ShotData.Speed, value);
}

void SimpleShotObject::InitShot(const SShotPrefabData& data) {
    ObjectCategoryID = data.ShotCategoryID;
    ShotData.AngleSpeed = data.AngleSpeed;
    ShotData.ControllerType = data.ControllerType;
    ShotData.Speed = core::Vec3(0, -data.LinearSpeed, 0);
    ShotData.DamageValue = data.DamageValue;
    ShotData.TimeToLive = data.TimeToLive;
    ShotData.LifeTimer = 0;
    ShotData.Target.reset();
    ScenePrefabID = data.ScenePrefabID;
    std::vector<std::shared_ptr<Base2DCollider>> shapes;
    for (const Base2DCollider& shape : data.Colliders) {
        // Each shot gets its own copy, because Owner points back to one shot while the kind's data
        // serves many.
        auto collider = std::make_shared<Base2DCollider>(shape);
        collider->Owner = this;
        shapes.push_back(std::move(collider));
    }
    // A kind without shapes still gets one default collider.
    if (shapes.empty()) {
        shapes.push_back(std::make_shared<Base2DCollider>());
        shapes.back()->Owner = this;
    }
    SetColliders(shapes);
    BaseObjectState& state = ActiveState();
    state.Direction = core::Vec3(0, 0, 1);
    state.angle = 0;
    state.StartState();
}

} // namespace Tarvok::Core::Battle
