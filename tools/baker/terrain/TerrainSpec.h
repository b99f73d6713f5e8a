#pragma once
// A terrain description: its landscape, seed and size, the noise layers its height
// is summed from, an optional shore that tilts it into the sea, an optional plain
// that ground units stand on, and the props scattered over it.
#include "baker/framework/Json.h"
#include "baker/terrain/Noise.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake::terrain {

struct HeightLayer {
    enum class Kind { Fbm, Ridged };
    Kind kind = Kind::Fbm;
    Noise::Octaves octaves;
    float amplitude = 10.0f;
};

// Land rises across x from a coastline that wanders along z; the sea lies at -x.
struct Shore {
    bool enabled = false;
    float x = 0.0f;       // where the coast crosses sea level on average
    float rise = 0.15f;   // height gained per unit inland
    float wander = 30.0f; // how far the coastline swings to either side
    float wanderScale = 200.0f;
    float maxRise = 30.0f; // the tilt stops adding height this far up
};

// A strip along z where the land is held close to one height, so that ground units,
// which stand at height 0, sit on it rather than inside a hill. Hills fade into it
// over the edge; within it the relief is clipped to a few units either way.
struct Plain {
    bool enabled = false;
    float x = 0.0f;          // the strip's middle across x
    float halfWidth = 50.0f; // flat out to here on either side
    float edge = 30.0f;      // then back to the open land over this far
    float height = 1.0f;     // the height the strip is held to
    float dip = 3.0f;        // how far below it the land may still fall
    float bump = 1.0f;       // and how far above it rise
};

struct PropSpec {
    std::string model;     // below models/, without ".json"
    float spacing = 10.0f; // the least distance between two of them
    float density = 1.0f;  // the share of the spread points kept
    float minHeight = -1e9f, maxHeight = 1e9f;
    float maxSlope = 0.35f;
    float minScale = 1.0f, maxScale = 1.0f;
    float sink = 0.0f;     // lowered into the ground by this much, to sit on slopes
    bool clusters = false; // keep them where a noise is high: woods, villages
};

struct TerrainSpec {
    std::string landscape;
    uint64_t seed = 1;
    float width = 300.0f;
    float length = 960.0f;
    float chunkLength = 120.0f;
    float cell = 6.0f;
    float base = 0.0f;
    bool loop = true;
    std::vector<HeightLayer> layers;
    Shore shore;
    Plain plain;
    std::vector<PropSpec> props;

    int ChunkCount() const;
    // Reads a description; faults fail at their place in the file.
    static TerrainSpec FromJson(const Json& root);
};

} // namespace bake::terrain
