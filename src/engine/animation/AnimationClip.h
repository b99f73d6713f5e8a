#pragma once
// Keyed motion for an object tree: curves on the position, rotation (Euler
// degrees), scale and active flag of the root or a child found by path, and on a
// material colour or number of its renderer; plus events at given times that call
// a named function. Clips are assets, shared by every player that uses them.
#include "core/math/AnimationCurve.h"
#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {

class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale, Active, MaterialColor, MaterialFloat };
    struct Track {
        // Slash path below the animated object; empty for the object itself.
        std::string path;
        Property property = Property::Position;
        // The material property, for the material kinds.
        std::string materialProperty;
        // x, y, z (and w for colours); a single curve for flags and numbers.
        std::vector<core::AnimationCurve> curves;
    };
    struct Event {
        float timeSeconds = 0.0f;
        std::string function;
        std::string argument;
    };

    float lengthSeconds = 1.0f;
    bool looping = false;
    std::vector<Track> tracks;
    // Sorted by time.
    std::vector<Event> events;
};

} // namespace engine
