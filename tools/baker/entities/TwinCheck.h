#pragma once
// Whether an entity's two templates still agree: the same tree of numbered parts with
// the same rest pose, each view on the part of its component and of a component that
// exists, and every component that shows on screen with its view.
#include "core/json/Json.h"

#include <string>
#include <vector>

namespace bake::entities {

// Each disagreement as "place: message"; empty when the twins agree.
std::vector<std::string> CheckTwins(const core::Json& simulation, const core::Json& scene);

} // namespace bake::entities
