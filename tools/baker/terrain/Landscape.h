#pragma once
// How a kind of landscape is painted: colour bands by height, a rock colour taking
// over on steep slopes, the sea's colours by depth, and its fog. Muted on purpose:
// the craft above must stand out against any of them.
#include "baker/framework/Json.h"
#include "core/Math.h"

#include <string>
#include <vector>

namespace bake::terrain {

struct Landscape {
    struct Band {
        float height = 0.0f;
        core::Vec3 color{0.5f};
    };
    std::vector<Band> bands; // rising heights
    core::Vec3 steepColor{0.45f};
    // Slope (1 - normal.y) where rock starts to show, and where it has taken over.
    float steepFrom = 0.3f, steepTo = 0.6f;
    float waterLevel = 0.0f;
    core::Vec3 shallowColor{0.35f, 0.55f, 0.56f};
    core::Vec3 deepColor{0.18f, 0.3f, 0.38f};
    float deepAt = 12.0f;
    // Brightness varies by this share from facet to facet, for the hand-made look.
    float jitter = 0.04f;
    core::Vec3 fogColor{0.55f, 0.62f, 0.68f};

    // Reads one landscape object; faults fail at their place.
    static Landscape FromJson(const Json& object);
    core::Vec3 LandColor(float height, float slope) const;
    core::Vec3 WaterColor(float depth) const;
};

} // namespace bake::terrain
