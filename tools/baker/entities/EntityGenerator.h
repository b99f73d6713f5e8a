#pragma once
// One entity source becomes its two twins: the simulation's template (objects with
// colliders and components) and the scene template (the same objects with meshes and
// component views). Part ids are handed out here, for objects and components alike, so
// the two sides cannot disagree; components and objects refer to each other by name
// ("$gun", "#turret") and the names become those ids.
#include "baker/framework/Json.h"
#include "core/json/Json.h"

#include <string>
#include <vector>

namespace bake::entities {

// Something a twin names outside itself, checked against the other sources.
struct Reference {
    enum class Kind { Entity, Template, Model };
    Kind kind;
    std::string name;
    // "file:place", for the message when the name resolves to nothing.
    std::string where;
};

struct GeneratedEntity {
    core::Json simulation;
    core::Json scene;
    std::vector<Reference> references;
};

// The largest object part id the simulation's records can carry.
inline constexpr int kMaxObjectPuid = 255;

// Throws BakeError at the place of the first fault in the source.
GeneratedEntity GenerateEntity(const Json& source, const std::string& id);

// The entity id of a source file below the entities folder ("entities/enemy.plane.stinger.json").
std::string EntityIdOf(const std::string& file);

} // namespace bake::entities
