#pragma once
// The shape of a scene template as the game loads it: objects with a name, layer,
// activity, pose, components and children; every component with its type. It also
// collects what the template names elsewhere (meshes, materials, sounds, other templates), for the check
// across files.
#include "baker/framework/Json.h"

#include <string>
#include <vector>

namespace bake::scenes {

struct TemplateReference {
    bool model = false;   // a mesh, else another template
    bool terrain = false; // a mesh that is a chunk of a baked terrain
    std::string name;     // "enemy.plane.stinger", "shots/bullet.enemy", the terrain "coast"
    std::string where;
    bool material = false; // a material below materials/
    bool sound = false;    // a sound below sound/, made from its recipe
};

// Throws BakeError at the first fault.
std::vector<TemplateReference> CheckTemplate(const Json& root);

} // namespace bake::scenes
