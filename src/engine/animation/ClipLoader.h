#pragma once
// Reads animation clips from JSON:
//
//   { "length": 1.2, "loop": false,
//     "tracks": [ { "path": "Lid", "property": "rotation", "keys": [[0, 0, 0, 0], [0.6, -110, 0, 0]] },
//                 { "property": "color", "material": "_Color", "keys": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]] }
//                 ],
//     "events": [ { "time": 0.6, "function": "CrateOpened" },
//                 { "time": 1.2, "function": "PlaySound", "argument": "sound/crate" } ] }
//
// Properties: position, rotation (Euler degrees), scale, active, color, float.
// Each key is the time followed by the values; values run straight between keys.
// Errors name the file and the JSON path; a file with any error gives no clip.
#include "core/Ref.h"
#include "engine/animation/AnimationClip.h"

#include <string_view>

namespace engine {

class Resources;

class ClipLoader {
public:
    static core::Ref<AnimationClip> LoadText(std::string_view text, std::string_view fileName);
    // Lets resources.Load<AnimationClip>(path) read ".clip" files.
    static void RegisterWith(Resources& resources);
};

} // namespace engine
