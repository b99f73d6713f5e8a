#pragma once
// The beam geometry the simulation sends with event 10 of a beam weapon, as the
// event's JSON payload. Points are battlefield points (x, z):
//   ray cannon:        {"rays": n, "pts": [[x, z], ...]}
//   flexible laser:    {"segs": n, "last": p, "pts": [[x, z], ...]}
//   pulse laser:       {"pt": [x, z], "act": 0|1, "hit": h}
//   pulse laser wave:  {"segs": n, "last": p, "pts": [...], "act": 0|1, "hit": h}
#include "battle/simulation/core/ChangeRecords.h"
#include "core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

struct RayCannonData {
    uint8_t ActiveRays = 0;
    std::vector<core::Vec2> Points;
};

struct FlexLaserData {
    uint8_t ActiveSegments = 0;
    uint8_t LastSegmentProgress = 0;
    std::vector<core::Vec2> Points;
};

struct PulseLaserData {
    core::Vec2 Point{0.0f};
    uint8_t Active = 0;
    uint8_t HitCounter = 0;
};

struct PulseLaserWaveData {
    uint8_t ActiveSegments = 0;
    uint8_t LastSegmentProgress = 0;
    std::vector<core::Vec2> Points;
    uint8_t Active = 0;
    uint8_t HitCounter = 0;
};

// Each gives nothing for a payload that is not such a record.
namespace RayPayload {
std::optional<RayCannonData> Cannon(const Core::EventPayload& payload);
std::optional<FlexLaserData> Flex(const Core::EventPayload& payload);
std::optional<PulseLaserData> Pulse(const Core::EventPayload& payload);
std::optional<PulseLaserWaveData> PulseWave(const Core::EventPayload& payload);
} // namespace RayPayload

} // namespace Tarvok::Battle::FrontEnd
