#pragma once
// Builds the journey map's scope template from its hand-made parts: the scope (camera,
// lights, chart, an empty "Icons" object and a "Route" object holding one prototype
// "dot"), and the one level icon template (whose "Body/number" holds one prototype
// "digit"). Each icon is a copy of the template named Icon_<n>, its references moved
// under its new place, bound to its level and numbered with digit models; the route is
// a copy of the dot at every place the chart gives.
#include "baker/map/MapChart.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake::map {

inline constexpr const char* kScopeSource = "templates/RenderScopes/Map/MapScope.json";
inline constexpr const char* kIconSource = "templates/RenderScopes/Map/MapIcon.json";
inline constexpr const char* kScopeOutput = "RenderScopes/Map/MapScope.template";
// Between the centres of a two-digit number's digits.
inline constexpr float kDigitStep = 0.078f;

// Throws BakeError naming the scope or the icon file when a part is missing.
std::string BuildMapScope(std::string_view scopeText, std::string_view iconText,
                          const std::vector<IconPlace>& icons);

} // namespace bake::map
