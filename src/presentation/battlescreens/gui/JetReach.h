#pragma once
// Where the player may steer the jet and still see all of it. The battle camera follows
// the jet sideways less than one to one, so near the sides of the field the jet would
// slide out of the picture; this finds the steering targets at which its outline, as
// the camera will have followed it, stays inside the camera's view.
#include "core/Math.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace Tarvok::Emvironments::Battle {

class JetReach {
public:
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };

    // Widens the outline by the jet's meshes as they are now (its ground shadow aside),
    // relative to its root; the outline keeps the widest the jet has shown.
    void Measure(const engine::SceneObject& jetRoot);
    bool Measured() const { return _measured; }

    // The sideways targets at which the whole outline shows, for a jet `forward` units
    // ahead of where it flies at rest (the control record's y) and `lift` units above
    // it: nearer the camera, as it glides in at the level's start, it shows larger.
    Range Sides(const engine::Camera& camera, float forward, float lift = 0.0f) const;

private:
    core::Vec3 _min{0.0f};
    core::Vec3 _max{0.0f};
    bool _measured = false;
};

} // namespace Tarvok::Emvironments::Battle
