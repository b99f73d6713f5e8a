#pragma once
// The simulation's copy of the battle camera's geometry: it follows the scrolling and
// the players, and projects points along its view rays onto the battle plane, where
// collision, targeting and activation happen. Shakes are owned here and add their
// offset to the position once per update.
#include "core/Math.h"
#include "core/Signal.h"
#include "domain/simulation/core/Spline.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class LevelBackend;

struct CameraData {
    static constexpr float FOV = 50.0f;
    static constexpr float CAMERA_X_ANGLE = 73.5f;
    static constexpr float CAMERA_Y_OFFSET = 336.0f;
    static constexpr float CAMERA_Z_OFFSET = 40.0f;
    static core::Vec3 FrustumTop;
    static core::Vec3 FrustumBottom;
};

class CameraShaker;

class BackCamera {
public:
    explicit BackCamera(LevelBackend& backLevel);
    ~BackCamera();

    void Update();
    core::Vec3 ProjectPoint(core::Vec3 p) const;
    core::Vec2 ProjectPoint2d(core::Vec3 p) const;
    core::Vec3 ProjectActivationPoint(core::Vec3 p) const;
    bool CheckSideFurstrum(core::Vec3 p) const;
    // How far the camera moves sideways for the players' average x: along the follow
    // curve, mirrored for negative x, less than one to one.
    static float SideOffset(float averageX);

    // Starts a shake along the curve; it ends by itself with the curve.
    void AddShake(const Core::Spline& curve);
    int ShakeCount() const { return static_cast<int>(_shakers.size()); }

    core::Vec3 Position{0.0f};
    core::Vec3 TopFrustumEdge{0.0f};
    core::Vec3 BottomFrustumEdge{0.0f};
    core::Signal<core::Vec3&> OnPositionPostprocess;

private:
    LevelBackend* _backLevel;
    core::Vec3 _leftNormal{0.0f};
    core::Vec3 _rightNormal{0.0f};
    std::vector<std::unique_ptr<CameraShaker>> _shakers;
};

} // namespace Tarvok::Battle::BackEnd
