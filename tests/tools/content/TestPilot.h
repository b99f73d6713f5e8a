#pragma once
// A scripted pilot that flies a level only through the steering input, as a player's
// finger would: each update it reads where the hostile shots and bodies are heading,
// weighs a row of places to move to by how soon something would cross them, and
// steers to the safest one, leaning towards the nearest target to shoot and towards
// agents waiting to be picked up.
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/PlayerControll.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tools_test {

class TestPilot {
public:
    // A hunter ignores fire and agents and only chases targets, as a jet that cannot be
    // hurt would: it shows what can be shot down at all.
    enum class Style { Careful, Hunter };
    explicit TestPilot(Style style = Style::Careful)
        : _style(style) {}

    // Picks the steering target for this update and writes it into `input`.
    void Steer(Tarvok::Battle::BackEnd::LevelBackend& level, Tarvok::Battle::Core::PlayerControll& input);

private:
    struct Threat {
        core::Vec2 position;
        core::Vec2 velocity;
        float radius = 0.0f;
    };
    float DangerAt(float targetX, core::Vec2 plane);
    // Where across the jet is at each step of the next moments when steered at targetX.
    void PlanPath(float targetX, core::Vec2 plane);
    float PathAt(float seconds) const;
    void GatherThreats(Tarvok::Battle::BackEnd::LevelBackend& level, core::Vec2 plane, float dt);

    Style _style;
    std::vector<Threat> _threats;
    std::array<float, 72> _path{};
    // Last seen positions, by shot or body, to estimate how fast each moves.
    std::unordered_map<const void*, core::Vec2> _seen;
    std::unordered_map<const void*, core::Vec2> _seenNow;
    // Parts that can be shot at, and the nearest agent's place across, of this update.
    struct Target {
        core::Vec2 position;
        core::Vec2 velocity;
    };
    std::vector<Target> _targets;
    std::optional<float> _agentX;
    float _agentAhead = 0.0f;
    float _depth = 10.0f;
    float _aimX = 0.0f;
    std::optional<core::Vec2> _lastPlane;
    core::Vec2 _planeVelocity{0.0f};
    float _sinceDecision = 0.0f;
    int _updates = 0;
};

} // namespace tools_test
