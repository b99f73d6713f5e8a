#pragma once
// A level source becomes the level file the battle loads. The source names formations
// (offsets across and along the scroll) and waves (an entity flown in a formation),
// then lists what enters along the run, by distance; each placement expands into
// entities with their own instance ids, positions and activation points.
#include "baker/framework/Json.h"
#include "core/json/Json.h"

#include <functional>
#include <set>
#include <string>

namespace bake::levels {

// The largest instance id the battle's records can carry.
inline constexpr int kMaxInstanceId = 32767;

struct LevelInputs {
    // The entity source of an id, or null when there is none.
    std::function<const Json*(const std::string& id)> entity;
    std::set<std::string> scenes;
};

// Throws BakeError at the place of the first fault.
core::Json GenerateLevel(const Json& source, const LevelInputs& inputs);

// Whether an entity source can finish a level: it completes the level by operation or by
// command.
bool CanFinishLevel(const Json& entitySource);

} // namespace bake::levels
