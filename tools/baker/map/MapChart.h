#pragma once
// Where the journey map puts things: one icon for each level of the first chapter, in
// journey order from the top of the chart down, a fixed step apart along the chart and
// zig-zagging across it unless a level's "mapX" says where; and the dotted route from
// each icon to the next, centred on the way between them and clear of both pads.
#include "baker/framework/Json.h"

#include <string>
#include <vector>

namespace bake::map {

// World units of the map scope's ground plane; the chapter runs along -z.
inline constexpr float kFirstIconZ = 3.5f;
inline constexpr float kIconStep = 0.355f;
inline constexpr float kZigZag = 0.3f;
// Past this across the chart an icon leaves the map picture's sides.
inline constexpr float kMaxAcross = 0.45f;
// The chart's plate ends at -2.9; the last icon needs its medals and the pilot path
// bar's height of ground below it.
inline constexpr float kChartEnd = -2.3f;
inline constexpr float kRouteSpacing = 0.08f;
// A dot nearer an icon than this would sit on its pad or its medal rows.
inline constexpr float kRouteClearance = 0.24f;
// A tap finds the first icon within 0.3 of it; nearer than twice that, two icons would
// share taps.
inline constexpr float kTapSpacing = 0.6f;

struct IconPlace {
    std::string level;
    const Json* where = nullptr; // the level's entry in the journey
    int number = 0;              // 1 for the chapter's first level
    float x = 0.0f, z = 0.0f;
};

struct Dot {
    float x = 0.0f, z = 0.0f;
};

// The first chapter's icons; throws BakeError at the place of a malformed entry.
std::vector<IconPlace> PlaceIcons(const Json& journey);
// The dots from one icon to the next; none when the icons lie too close for one.
std::vector<Dot> RouteDots(const IconPlace& from, const IconPlace& to);
// One line a fault: an icon off the chart, or one so near the one before that their
// taps and their route would run together.
std::vector<std::string> CheckPlaces(const std::vector<IconPlace>& icons);

} // namespace bake::map
