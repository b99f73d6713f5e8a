/*
 * Copies a typed beam record out of an event payload. Each public function fixes one record type
 * and leaves the check to the shared template.
 */
#include "presentation/battleview/rays/RayData.h"

namespace Tarvok::Battle::FrontEnd::RayPayload {
namespace {

template <class T>
std::optional<T> Record(const Core::EventPayload& payload) {
    // get_if answers a mismatch with null where std::get would throw, so an unexpected payload
    // gives an empty result.
    const T* record = std::get_if<T>(&payload);
    return record ? std::optional<T>(*record) : std::nullopt;
}

} // namespace

std::optional<RayCannonData> Cannon(const Core::EventPayload& payload) {
    return Record<RayCannonData>(payload);
}
std::optional<FlexLaserData> Flex(const Core::EventPayload& payload) {
    return Record<FlexLaserData>(payload);
}
std::optional<PulseLaserData> Pulse(const Core::EventPayload& payload) {
    return Record<PulseLaserData>(payload);
}
std::optional<PulseLaserWaveData> PulseWave(const Core::EventPayload& payload) {
    return Record<PulseLaserWaveData>(payload);
}

} // namespace Tarvok::Battle::FrontEnd::RayPayload
