#pragma once
// A light the lit shaders read as globals: the key light shines along the object's
// forward, the rim light tints silhouettes, the ambient light gives the sky and
// ground colours. Only the first enabled light of each kind counts.
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public ComponentOf<Light> {
public:
    enum class Kind { Key, Rim, Ambient };
    Kind kind = Kind::Key;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    // The ambient light's lower half.
    Color groundColor{0.27f, 0.24f, 0.22f, 1.0f};

    // Writes this light's globals.
    void Publish() const;
};

} // namespace engine
