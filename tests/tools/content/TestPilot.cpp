#include "tools/content/TestPilot.h"

#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/entities/BackendObject.h"
#include "domain/simulation/entities/EntityBack.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/Shot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools_test {

using namespace Tarvok::Battle;

namespace {
// How far ahead the pilot looks, in seconds.
constexpr float kHorizon = 1.2f;
// The jet's own size when something passes it.
constexpr float kPlaneRadius = 4.5f;
// The jet's steering: top sideways speed, acceleration and the distance it eases over,
// as its agility of 1 gives them.
constexpr float kSideSpeed = 207.0f;
constexpr float kAcceleration = 800.0f;
constexpr float kEaseDistance = 20.0f;
constexpr float kPathStep = 1.0f / 60.0f;
constexpr float kFieldHalfWidth = 84.0f;
// Where on the screen the jet keeps, in front of the camera's bottom edge.
constexpr float kCruiseDepth = 10.0f;
constexpr int kUpdatesPerDecision = 4;
// How close ahead an agent must be before the jet gives up shooting to fetch it.
constexpr float kAgentReach = 70.0f;
constexpr float kFetchDepth = 110.0f;

core::Vec2 Flat(core::Vec3 v) { return core::Vec2(v.x, v.z); }
} // namespace

void TestPilot::GatherThreats(BackEnd::LevelBackend& level, core::Vec2 plane, float dt) {
    _threats.clear();
    _seenNow.clear();
    auto track = [&](const void* key, core::Vec2 position, float radius,
                     core::Vec2 fallbackVelocity) -> core::Vec2 {
        _seenNow[key] = position;
        core::Vec2 velocity = fallbackVelocity;
        if (auto it = _seen.find(key); it != _seen.end() && dt > 0.0f)
            velocity = (position - it->second) / dt;
        // Along the screen relative to the jet, which the camera carries; across as it is,
        // since the planned path is across the field.
        velocity.y -= _planeVelocity.y;
        const core::Vec2 rel = position - plane;
        if (rel.y >= -20.0f && rel.y <= 160.0f) _threats.push_back({position, velocity, radius});
        return velocity;
    };
    for (const core::Ref<BackEnd::Shot>& shot : level.ShotManager().ActiveShots()) {
        if (shot->SpawnData.type != BackEnd::ShotType::EnemyShot || shot->Removed) continue;
        track(shot.Get(), shot->Position, 1.5f, shot->Direction() * 60.0f);
    }
    _targets.clear();
    _agentX.reset();
    float agentAhead = std::numeric_limits<float>::max();
    for (BackEnd::EntityBack* entity : level.ActiveEntities()) {
        const core::Vec2 root = Flat(entity->RootObject()->WorldPosition());
        const float ahead = root.y - plane.y;
        if (std::fabs(root.x) > kFieldHalfWidth + 30.0f || ahead < -30.0f || ahead > 240.0f) continue;
        if (auto* waiting = entity->GetComponent<BackEnd::InterractableAgent>()) {
            if (waiting->IsActive() && waiting->State() != BackEnd::InterractableState::Complited &&
                ahead > -10.0f && ahead < kAgentReach && ahead < agentAhead)
                agentAhead = ahead, _agentX = root.x, _agentAhead = ahead;
            continue;
        }
        for (BackEnd::DestroyableEnemy* enemy : entity->GetComponents<BackEnd::DestroyableEnemy>()) {
            if (enemy->IsDestroyed || !enemy->IsActive()) continue;
            const core::Vec2 part = Flat(enemy->Owner()->WorldPosition());
            // Bodies in the air ram; guns on the ground fire point-blank at a jet right above them.
            const core::Vec2 velocity = track(enemy, part, (entity->Flags & 2) ? 6.0f : 10.0f,
                                              core::Vec2(0.0f, (entity->Flags & 2) ? -20.0f : 0.0f));
            _targets.push_back({part, velocity});
        }
    }
    _seen.swap(_seenNow);
}

void TestPilot::PlanPath(float targetX, core::Vec2 plane) {
    // The jet eases into small moves: it takes the same steps as its own steering.
    float x = plane.x, v = _planeVelocity.x;
    for (size_t i = 0; i < _path.size(); ++i) {
        const float d = targetX - x;
        const float brake = std::sqrt(2.0f * std::fabs(d) / kAcceleration) * kAcceleration;
        const float r = std::fabs(d) / kEaseDistance;
        const float cap = std::min((r > 1.0f ? 1.0f : std::pow(r, 1.5f)) * kSideSpeed, brake);
        if (d > 0.1f)
            v = std::min(cap, std::min(kSideSpeed, v + kAcceleration * kPathStep));
        else if (d < -0.1f)
            v = std::max(-cap, std::max(-kSideSpeed, v - kAcceleration * kPathStep));
        else
            v *= 0.7f;
        x += v * kPathStep;
        _path[i] = x;
    }
}

float TestPilot::PathAt(float t) const {
    const size_t i = std::min(_path.size() - 1, static_cast<size_t>(std::max(t, 0.0f) / kPathStep));
    return _path[i];
}

float TestPilot::DangerAt(float targetX, core::Vec2 plane) {
    PlanPath(targetX, plane);
    float danger = 0.0f;
    for (const Threat& threat : _threats) {
        const float reach = threat.radius + kPlaneRadius;
        const float dy = threat.position.y - plane.y;
        // When the threat crosses the jet's row, and where it is across then.
        float t = 0.0f;
        if (std::fabs(dy) > reach) {
            if (threat.velocity.y * dy >= 0.0f) continue;
            t = -dy / threat.velocity.y;
            if (t > kHorizon) continue;
        }
        // It stays in the row for the time it needs to pass the jet.
        const float stay =
            std::fabs(threat.velocity.y) > 1.0f ? 2.0f * reach / std::fabs(threat.velocity.y) : kHorizon;
        for (float u = t; u <= std::min(t + stay, kHorizon); u += kPathStep * 2.0f) {
            const float dx = threat.position.x + threat.velocity.x * u - PathAt(u);
            const float ry = dy + threat.velocity.y * u;
            if (dx * dx + ry * ry < reach * reach) {
                danger += kHorizon + 0.2f - u;
                break;
            }
        }
    }
    return danger;
}

void TestPilot::Steer(BackEnd::LevelBackend& level, Core::PlayerControll& input) {
    if (level.Players().empty() || !level.Players()[0]->PlaneEntity) return;
    // A person reacts a few frames late; deciding every fourth update is as quick.
    _sinceDecision += level.CurrentInterval.DeltaTime;
    if (++_updates % kUpdatesPerDecision != 0) return;
    const core::Vec2 plane = Flat(level.Players()[0]->PlaneEntity->RootObject()->WorldPosition());
    if (_lastPlane && _sinceDecision > 0.0f) _planeVelocity = (plane - *_lastPlane) / _sinceDecision;
    _lastPlane = plane;
    GatherThreats(level, plane, _sinceDecision);
    _sinceDecision = 0.0f;

    // Lean under the target that will slip past first; fetch a waiting agent when nothing
    // is closing in, since it waits and they do not.
    bool closing = false;
    for (const Target& target : _targets)
        closing = closing ||
                  (target.position.y - plane.y > 5.0f && target.position.y - plane.y < kAgentReach * 2.0f &&
                   std::fabs(target.position.x) <= kFieldHalfWidth + 10.0f);
    const bool agent = _agentX.has_value() && !closing && _style == Style::Careful;
    if (agent) {
        _aimX = *_agentX;
    } else {
        float soonest = std::numeric_limits<float>::max();
        for (const Target& target : _targets) {
            const float ahead = target.position.y - plane.y;
            if (ahead < 5.0f || std::fabs(target.position.x) > kFieldHalfWidth + 10.0f) continue;
            // Seconds until it reaches the jet's row; a target that keeps its distance waits.
            const float closing = std::max(-target.velocity.y, 1.0f);
            const float seconds = ahead / closing;
            if (seconds < soonest)
                soonest = seconds, _aimX = std::clamp(target.position.x, -kFieldHalfWidth, kFieldHalfWidth);
        }
    }

    float chosen = plane.x;
    float chosenScore = std::numeric_limits<float>::max();
    for (float x = -kFieldHalfWidth; x <= kFieldHalfWidth; x += 4.0f) {
        const float danger = _style == Style::Careful ? DangerAt(x, plane) : 0.0f;
        const float score =
            danger * 100.0f + std::fabs(x - _aimX) * (agent ? 1.5f : 0.6f) + std::fabs(x - plane.x) * 0.15f;
        if (score < chosenScore) chosenScore = score, chosen = x;
    }
    // An agent is fetched by flying up to it, then the jet drops back to its depth.
    if (agent)
        _depth = std::min(_depth + _agentAhead, kFetchDepth);
    else
        _depth = kCruiseDepth;
    input.ControllTargetOffset = core::Vec2(chosen, _depth);
}

} // namespace tools_test
