#pragma once
// The beam geometry the simulation sends with event 10 of a beam weapon: the
// simulation's own records, carried in the event's payload. Points are battlefield
// points (x, z).
#include "domain/simulation/core/ChangeRecords.h"

#include <optional>

namespace Tarvok::Battle::FrontEnd {

using RayCannonData = Core::RayCannonData;
using FlexLaserData = Core::FlexLaserData;
using PulseLaserData = Core::PulseLaserData;
using PulseLaserWaveData = Core::PulseLaserWaveData;

// Each gives nothing for a payload that is not such a record.
namespace RayPayload {
std::optional<RayCannonData> Cannon(const Core::EventPayload& payload);
std::optional<FlexLaserData> Flex(const Core::EventPayload& payload);
std::optional<PulseLaserData> Pulse(const Core::EventPayload& payload);
std::optional<PulseLaserWaveData> PulseWave(const Core::EventPayload& payload);
} // namespace RayPayload

} // namespace Tarvok::Battle::FrontEnd
