/*
 * Reads a terrain description from JSON into a TerrainSpec, passing limits along with most numbers
 * and reporting faults on the JSON value that caused them. FromJson drives the work: it reads the
 * sizes first, because later limits and the noise period depend on them, then hands each height
 * layer and prop to its own reader. ChunkCount derives the number of chunks from the two lengths,
 * and FromJson uses it at the end to reject a length that doesn't divide evenly.
 */
#include "baker/terrain/TerrainSpec.h"

#include "baker/framework/JsonFields.h"

#include <cmath>
#include <fmt/format.h>

namespace bake::terrain {
namespace {

float Float(JsonFields& f, std::string_view key, float fallback, double low, double high) {
    return static_cast<float>(f.Range(key, fallback, low, high));
}

HeightLayer ReadLayer(const Json& value) {
    JsonFields f(value);
    HeightLayer layer;
    std::string kind = f.String("kind");
    if (kind == "fbm") {
        layer.kind = HeightLayer::Kind::Fbm;
    } else if (kind == "ridged") {
        layer.kind = HeightLayer::Kind::Ridged;
    } else {
        f.Required("kind").Fail(fmt::format("noise '{}' is not fbm or ridged", kind));
    }
    layer.octaves.scale = Float(f, "scale", 100.0f, 1.0, 1e5);
    layer.octaves.octaves = static_cast<int>(f.Range("octaves", 4, 1, 8));
    layer.octaves.gain = Float(f, "gain", 0.5f, 0.0, 1.0);
    layer.amplitude = Float(f, "amplitude", 10.0f, -1e4, 1e4);
    f.Finish();
    return layer;
}

// Each fallback is the member's own initial value, so the defaults live in the struct alone;
// changing one there changes what an omitted key means.
PropSpec ReadProp(const Json& value) {
    JsonFields f(value);
    PropSpec p;
    p.model = f.String("model");
    p.spacing = Float(f, "spacing", p.spacing, 0.5, 1e4);
    p.density = Float(f, "density", p.density, 0.0, 1.0);
    p.minHeight = Float(f, "minHeight", p.minHeight, -1e9, 1e9);
    p.maxHeight = Float(f, "maxHeight", p.maxHeight, -1e9, 1e9);
    p.maxSlope = Float(f, "maxSlope", p.maxSlope, 0.0, 1.0);
    if (const Json* scale = f.Optional("scale")) {
        // A single number fixes the size: 1.5 sets both ends to 1.5. A pair such as [0.8, 1.2]
        // gives a range.
        if (scale->IsNumber()) {
            p.minScale = p.maxScale = static_cast<float>(scale->Number());
        } else {
            if (scale->Items().size() != 2) scale->Fail("expected [smallest, largest]");
            p.minScale = static_cast<float>(scale->Items()[0].Number());
            p.maxScale = static_cast<float>(scale->Items()[1].Number());
        }
        // Written as a negated test so that NaN fails too. Equal ends pass, while [1.2, 0.8] or a
        // smallest of 0 fails.
        if (!(p.minScale > 0.0f && p.maxScale >= p.minScale))
            scale->Fail("scales must be above zero, smallest first");
    }
    p.sink = Float(f, "sink", p.sink, -100.0, 100.0);
    p.clusters = f.Bool("clusters", false);
    f.Finish();
    return p;
}

} // namespace

int TerrainSpec::ChunkCount() const {
    // Rounds rather than truncates, so a quotient that floating point leaves just under a whole
    // number still counts fully: 960 / 120 gives 8. The floor of 1 covers a length under half a
    // chunk.
    return std::max(1, static_cast<int>(std::lround(length / chunkLength)));
}

TerrainSpec TerrainSpec::FromJson(const Json& root) {
    JsonFields f(root);
    TerrainSpec t;
    t.landscape = f.String("landscape");
    t.seed = static_cast<uint64_t>(f.Range("seed", 1, 0, 4e9));
    t.width = Float(f, "width", t.width, 10.0, 1e4);
    // Must be read before length and cell, whose limits it sets: the terrain is at least one chunk
    // long and a cell at most one chunk.
    t.chunkLength = Float(f, "chunkLength", t.chunkLength, 10.0, 1e4);
    t.length = Float(f, "length", t.length, t.chunkLength, 1e5);
    t.cell = Float(f, "cell", t.cell, 0.5, t.chunkLength);
    t.base = Float(f, "base", t.base, -1e4, 1e4);
    t.loop = f.Bool("loop", true);
    for (const Json& layer : f.Required("height").Items()) {
        t.layers.push_back(ReadLayer(layer));
        // The noise period is the whole terrain, not a chunk, so loop and length have to be read
        // before the layers. Without loop the period keeps its default.
        if (t.loop) t.layers.back().octaves.periodLength = t.length;
    }
    if (const Json* shore = f.Optional("shore")) {
        JsonFields s(*shore);
        // The object's presence is what switches the shore on; an empty one enables it with the
        // default values. The plain below works the same way.
        t.shore.enabled = true;
        t.shore.x = Float(s, "x", t.shore.x, -1e4, 1e4);
        t.shore.rise = Float(s, "rise", t.shore.rise, 0.0, 100.0);
        t.shore.wander = Float(s, "wander", t.shore.wander, 0.0, 1e4);
        t.shore.wanderScale = Float(s, "wanderScale", t.shore.wanderScale, 1.0, 1e5);
        t.shore.maxRise = Float(s, "maxRise", t.shore.maxRise, 0.0, 1e4);
        s.Finish();
    }
    if (const Json* plain = f.Optional("plain")) {
        JsonFields s(*plain);
        t.plain.enabled = true;
        t.plain.x = Float(s, "x", t.plain.x, -1e4, 1e4);
        t.plain.halfWidth = Float(s, "halfWidth", t.plain.halfWidth, 0.0, 1e4);
        t.plain.edge = Float(s, "edge", t.plain.edge, 0.0, 1e4);
        t.plain.height = Float(s, "height", t.plain.height, -1e4, 1e4);
        t.plain.dip = Float(s, "dip", t.plain.dip, 0.0, 1e4);
        t.plain.bump = Float(s, "bump", t.plain.bump, 0.0, 1e4);
        s.Finish();
    }
    // File order is kept, since BakeTerrain uses a prop's index to find its JSON entry again when
    // a model is missing.
    if (const Json* props = f.Optional("props"))
        for (const Json& prop : props->Items())
            t.props.push_back(ReadProp(prop));
    f.Finish();
    // A length of 1000 with chunks of 120 rounds to 8 chunks, or 960, and is refused for being 40
    // off. The small tolerance lets float error in the product through.
    float rounded = t.chunkLength * static_cast<float>(t.ChunkCount());
    if (std::abs(rounded - t.length) > 1e-3f)
        f.Required("length").Fail(fmt::format("the length must hold whole chunks of {}", t.chunkLength));
    return t;
}

} // namespace bake::terrain
