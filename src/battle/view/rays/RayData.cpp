/*
 * Turns a beam event's JSON payload into the plain record for one kind of weapon. Each public
 * reader gets the JSON object through Object, gives nullopt if there is none, and then fills its
 * fields with Byte, Point and Points. Missing fields do not reject the record: they become 0, (0,
 * 0) or an empty list.
 */
#include "battle/view/rays/RayData.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd::RayPayload {
namespace {

const core::Json* Object(const Core::EventPayload& payload) {
    const core::Json* json = std::get_if<core::Json>(&payload);
    return json && json->IsObject() ? json : nullptr;
}

uint8_t Byte(const core::Json& o, std::string_view key) {
    const core::Json* v = o.Find(key);
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255, not 44, and -4 becomes
    // 0.
    return v ? static_cast<uint8_t>(std::clamp<int64_t>(v->AsInt64(), 0, 255)) : 0;
}

core::Vec2 Point(const core::Json* p) {
    if (!p || !p->IsArray() || p->Size() < 2) return core::Vec2(0.0f);
    return {p->At(0).AsFloat(), p->At(1).AsFloat()};
}

std::vector<core::Vec2> Points(const core::Json& o) {
    std::vector<core::Vec2> points;
    // An entry that is not a point still takes its place as (0, 0), so later points keep their
    // index.
    if (const core::Json* list = o.Find("pts"); list && list->IsArray())
        for (size_t i = 0; i < list->Size(); ++i)
            points.push_back(Point(&list->At(i)));
    return points;
}

} // namespace

std::optional<RayCannonData> Cannon(const Core::EventPayload& payload) {
    const core::Json* o = Object(payload);
    if (!o) return std::nullopt;
    return RayCannonData{Byte(*o, "rays"), Points(*o)};
}

std::optional<FlexLaserData> Flex(const Core::EventPayload& payload) {
    const core::Json* o = Object(payload);
    if (!o) return std::nullopt;
    return FlexLaserData{Byte(*o, "segs"), Byte(*o, "last"), Points(*o)};
}

std::optional<PulseLaserData> Pulse(const Core::EventPayload& payload) {
    const core::Json* o = Object(payload);
    if (!o) return std::nullopt;
    return PulseLaserData{Point(o->Find("pt")), Byte(*o, "act"), Byte(*o, "hit")};
}

std::optional<PulseLaserWaveData> PulseWave(const Core::EventPayload& payload) {
    const core::Json* o = Object(payload);
    if (!o) return std::nullopt;
    return PulseLaserWaveData{Byte(*o, "segs"), Byte(*o, "last"), Points(*o), Byte(*o, "act"),
                              Byte(*o, "hit")};
}

} // namespace Tarvok::Battle::FrontEnd::RayPayload
