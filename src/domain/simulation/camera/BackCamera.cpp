/*
 * Places the simulation's camera once per update and casts rays onto the horizontal battle plane
 * at height 100. Update builds the position from the average x of the players' planes, the
 * scrolling offset and the running shakes, then lets listeners change it before storing it. The
 * point projections start at that stored position, so they depend on Update having run. The
 * frustum edges and side normals are fixed in the constructor and do not follow the position.
 */
#include "domain/simulation/camera/BackCamera.h"

#include "core/math/Rotation.h"
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

// Both stay zero until the first BackCamera is built. Each further camera writes the same values
// again, since they come from constants alone.
core::Vec3 CameraData::FrustumTop{0.0f};
core::Vec3 CameraData::FrustumBottom{0.0f};

// A running shake: offsets the camera position along its curve until the curve ends.
class CameraShaker {
public:
    explicit CameraShaker(const Core::Spline& curve)
        : _spline(curve)
        , _length(curve.Length()) {}

    // Returns false once the shake has ended.
    bool Apply(core::Vec3& p, float dt) {
        // Time advances before the test, so the first offset is taken at dt, not at zero. A curve
        // of length 0.5 with dt 0.1 ends at about the fifth call, and that call leaves p
        // untouched.
        _progress += dt;
        if (_progress >= _length) return false;
        const float t = _progress;
        const float a = _spline.Evaluate(t);
        // The quarter-turn phase makes x start near the full amplitude, while y and z swing out
        // from zero.
        p.x += a * std::sin(60.0f * t + 1.570796f);
        p.y += a * (std::sin(50.0f * t) + 0.3f * std::sin(95.0f * t));
        p.z += a * (0.5f * std::sin(-40.0f * t) + 0.2f * std::sin(85.0f * t));
        return true;
    }

private:
    Core::Spline _spline;
    float _length;
    float _progress = 0.0f;
};

namespace {

constexpr float kPlaneHeight = 100.0f;
constexpr float kSidePlaneX = 75.0f;

// Where the ray from origin along dir meets the battle plane, if in front.
bool HitPlane(core::Vec3 origin, core::Vec3 dir, core::Vec3& hit) {
    // A ray almost parallel to the plane would divide by nearly zero, so it counts as a miss.
    if (std::fabs(dir.y) < 1e-12f) return false;
    const float t = (kPlaneHeight - origin.y) / dir.y;
    // Written as a negation so that a NaN t is rejected along with the negative ones. From height
    // 336 with dir.y -0.5, t is -236 / -0.5 = 472, which is in front.
    if (!(t >= 0.0f)) return false;
    hit = origin + dir * t;
    return true;
}

core::Vec3 EdgeDirection(float degrees) {
    return core::Rotate(core::Euler(degrees, 0.0f, 0.0f), core::kVecForward);
}

const Core::Spline& ShiftingCurve() {
    // Parsed at the first call and kept, so later updates do not pay for the parsing.
    static const Core::Spline curve =
        Core::Spline::Parse("0:0:0.7460306:0.7460306;69.98607:30.62653:0.04496178:0.04496178");
    return curve;
}

} // namespace

BackCamera::BackCamera(LevelBackend& backLevel)
    : _backLevel(&backLevel) {
    _leftNormal = core::Rotate(core::Euler(0.0f, 0.0f, -12.5f), core::kVecRight);
    _rightNormal = core::Rotate(core::Euler(0.0f, 0.0f, 12.5f), core::kVecLeft);
    const float half = CameraData::FOV / 2.0f;
    // The negation turns the view direction round, so ProjectActivationPoint can follow the edge
    // from a point back towards the camera. The two edges lie at 73.5 - 25 = 48.5 and 73.5 + 25 =
    // 98.5 degrees.
    TopFrustumEdge = core::Normalized(-EdgeDirection(CameraData::CAMERA_X_ANGLE - half));
    BottomFrustumEdge = core::Normalized(-EdgeDirection(CameraData::CAMERA_X_ANGLE + half));
    const core::Vec3 origin(0.0f, CameraData::CAMERA_Y_OFFSET, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    core::Vec3 hit;
    // An edge that misses the plane gives NaN, and every ordered comparison with NaN is false.
    CameraData::FrustumBottom =
        HitPlane(origin, EdgeDirection(CameraData::CAMERA_X_ANGLE + half), hit) ? hit : core::Vec3(nan);
    CameraData::FrustumTop =
        HitPlane(origin, EdgeDirection(CameraData::CAMERA_X_ANGLE - half), hit) ? hit : core::Vec3(nan);
}

BackCamera::~BackCamera() = default;

void BackCamera::Update() {
    float sum = 0.0f;
    int count = 0;
    for (const auto& player : _backLevel->Players()) {
        // Players without a plane count neither in the sum nor in the divisor. Planes at x 30 and
        // -10 average to 10, and with no planes the average is 0.
        if (!player->PlaneEntity) continue;
        sum += player->PlaneEntity->RootObject()->WorldPosition().x;
        ++count;
    }
    const float a = count ? sum / static_cast<float>(count) : 0.0f;
    core::Vec3 p(SideOffset(a), CameraData::CAMERA_Y_OFFSET,
                 _backLevel->ScrollingOffset + CameraData::CAMERA_Z_OFFSET);
    const float dt = _backLevel->CurrentInterval.DeltaTime;
    // The index moves on only when a shake is kept, because erasing brings the next one into the
    // same place.
    for (size_t i = 0; i < _shakers.size();) {
        if (_shakers[i]->Apply(p, dt)) {
            ++i;
        } else {
            _shakers.erase(_shakers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Listeners receive p by reference, and Position still holds the previous update's value while
    // they run.
    if (!OnPositionPostprocess.Empty()) OnPositionPostprocess.Raise(p);
    Position = p;
}

float BackCamera::SideOffset(float a) {
    // The curve is read with positive x alone and mirrored, so -20 gives the negative of the
    // result for 20. An average of exactly zero bypasses the curve and keeps the camera centred.
    if (a > 0.0f) return ShiftingCurve().Evaluate(a);
    if (a < 0.0f) return -ShiftingCurve().Evaluate(-a);
    return 0.0f;
}

void BackCamera::AddShake(const Core::Spline& curve) {
    _shakers.push_back(std::make_unique<CameraShaker>(curve));
}

core::Vec3 BackCamera::ProjectPoint(core::Vec3 p) const {
    core::Vec3 hit;
    // Fails when the ray from the camera through p does not reach the plane, as for a point level
    // with the camera or above it.
    if (!HitPlane(Position, core::Normalized(p - Position), hit)) throw std::runtime_error("NaN 3 returned");
    return hit;
}

core::Vec2 BackCamera::ProjectPoint2d(core::Vec3 p) const {
    core::Vec3 hit;
    if (!HitPlane(Position, core::Normalized(p - Position), hit)) throw std::runtime_error("NaN 2 returned");
    return core::Vec2(hit.x, hit.z);
}

core::Vec3 BackCamera::ProjectActivationPoint(core::Vec3 p) const {
    // A point above the plane is dropped straight down, keeping x and z. One on or below it is
    // carried along the top view edge, with the same vertical placement as fallback if that ray
    // misses.
    if (p.y > kPlaneHeight) return core::Vec3(p.x, kPlaneHeight, p.z);
    core::Vec3 hit;
    if (!HitPlane(p, TopFrustumEdge, hit)) return core::Vec3(p.x, kPlaneHeight, p.z);
    return hit;
}

bool BackCamera::CheckSideFurstrum(core::Vec3 p) const {
    // The side planes pass through x -75 and 75 at height 100 and lean by 12.5 degrees, so the
    // allowed width changes with height. Their normals have no z part, so scrolling does not
    // matter. At height 100, x 80 lies outside the right plane and x 75 still passes.
    const float left = glm::dot(_leftNormal, p - core::Vec3(-kSidePlaneX, kPlaneHeight, 0.0f));
    const float right = glm::dot(_rightNormal, p - core::Vec3(kSidePlaneX, kPlaneHeight, 0.0f));
    return left >= 0.0f && right >= 0.0f;
}

} // namespace Tarvok::Battle::BackEnd
