/*
 * Turns the first chapter's level list into icon positions, computes the dots between two
 * neighbouring icons, and reports positions that do not work on the chart. PlaceIcons gives the
 * list that the other two rely on, and its order is the order of the route. The icons point back
 * into the journey's JSON so that faults can name their place, so the journey must outlive them.
 */
#include "baker/map/MapChart.h"

#include <cmath>
#include <fmt/format.h>

namespace bake::map {

std::vector<IconPlace> PlaceIcons(const Json& journey) {
    std::vector<IconPlace> icons;
    // A journey with no chapters or no level list gives no icons and no error; only a malformed
    // level entry fails.
    const Json* chapters = journey.IsObject() ? journey.Find("chapters") : nullptr;
    if (!chapters || !chapters->IsArray() || chapters->Items().empty()) return icons;
    const Json& chapter = chapters->Items().front();
    const Json* levels = chapter.IsObject() ? chapter.Find("levels") : nullptr;
    if (!levels || !levels->IsArray()) return icons;
    for (const Json& entry : levels->Items()) {
        if (!entry.IsObject()) entry.Fail("a journey level is an object");
        const Json* id = entry.Find("id");
        if (!id) entry.Fail("a journey level needs an \"id\"");
        IconPlace icon;
        icon.level = id->String();
        icon.where = &entry;
        icon.number = static_cast<int>(icons.size()) + 1;
        // The list's size before the push is this level's index. The third level lies at 3.5 - 2 *
        // 0.355 = 2.79.
        icon.z = kFirstIconZ - kIconStep * static_cast<float>(icons.size());
        const Json* across = entry.Find("mapX");
        icon.x = across ? static_cast<float>(across->Number()) : (icons.size() % 2 == 0 ? kZigZag : -kZigZag);
        icons.push_back(std::move(icon));
    }
    return icons;
}

std::vector<Dot> RouteDots(const IconPlace& from, const IconPlace& to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    const float free = length - 2.0f * kRouteClearance;
    // This also covers two icons on the same spot, so the division by length below never meets
    // zero.
    if (free < 0.0f) return {};
    // The small addition keeps a way that holds a whole number of spacings from losing its last
    // dot to rounding. Default neighbours lie 0.6 across and 0.355 along, so 0.697 apart; 0.217 of
    // that is free, which gives floor(2.71) + 1 = 3 dots.
    const int count = static_cast<int>(std::floor(free / kRouteSpacing + 1e-3f)) + 1;
    // The row of dots is centred between the two icons.
    const float first = (length - kRouteSpacing * static_cast<float>(count - 1)) / 2.0f;
    std::vector<Dot> dots;
    for (int i = 0; i < count; ++i) {
        const float t = (first + kRouteSpacing * static_cast<float>(i)) / length;
        dots.push_back({from.x + dx * t, from.z + dz * t});
    }
    return dots;
}

std::vector<std::string> CheckPlaces(const std::vector<IconPlace>& icons) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < icons.size(); ++i) {
        const IconPlace& icon = icons[i];
        const std::string at = fmt::format("{}:{}", icon.where->File(), icon.where->Place());
        if (std::fabs(icon.x) > kMaxAcross)
            faults.push_back(fmt::format("{}: level '{}' has no icon on the map: its mapX {} lies past {}",
                                         at, icon.level, icon.x, kMaxAcross));
        // With the present constants level 17 lies at -2.18 and still fits, while level 18 at
        // -2.535 does not.
        if (icon.z < kChartEnd)
            faults.push_back(fmt::format("{}: level '{}' has no icon on the map: the chart ends before the "
                                         "icon of level number {}",
                                         at, icon.level, icon.number));
        if (i == 0) continue;
        // Comparing with the one before is enough, because icons two steps apart are already 0.71
        // apart along the chart. Neighbours need about 0.484 between their x values: a mapX of 0
        // next to 0.3 gives a distance of 0.465 and is refused.
        const IconPlace& before = icons[i - 1];
        // Far enough apart to tell their taps apart, they are also far enough for a route.
        if (std::hypot(icon.x - before.x, icon.z - before.z) < kTapSpacing || RouteDots(before, icon).empty())
            faults.push_back(
                fmt::format("{}: level '{}' lies too close to level '{}' on the map: nearer than {}, "
                            "their icons would take each other's taps and leave no room for a route",
                            at, icon.level, before.level, kTapSpacing));
    }
    return faults;
}

} // namespace bake::map
