/*
 * Reads a landscape's palette from JSON and picks colours from it. Land is coloured by height
 * first and then covered with rock by slope, while water depends on depth alone. The limits
 * enforced while reading are what the colour methods rely on: they index the first band and divide
 * by band gaps and by deepAt without testing them.
 */
#include "baker/terrain/Landscape.h"

#include "baker/framework/JsonFields.h"
#include "core/math/Color.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake::terrain {
namespace {

core::Vec3 ReadColor(const Json& value) {
    auto color = core::ParseHexColor(value.String());
    if (!color) value.Fail(fmt::format("'{}' is not a colour like \"#8A96A3\"", value.String()));
    return {color->r, color->g, color->b};
}

} // namespace

Landscape Landscape::FromJson(const Json& object) {
    Landscape l;
    JsonFields fields(object);
    for (const Json& band : fields.Required("bands").Items()) {
        JsonFields b(band);
        Band entry{static_cast<float>(b.Number("at")), ReadColor(b.Required("color"))};
        // Equal heights are refused as well, because LandColor divides by the gap between
        // neighbours.
        if (!l.bands.empty() && entry.height <= l.bands.back().height) band.Fail("bands must rise in height");
        b.Finish();
        l.bands.push_back(entry);
    }
    if (l.bands.empty()) fields.Required("bands").Fail("a landscape needs at least one band");
    if (const Json* steep = fields.Optional("steep")) {
        JsonFields s(*steep);
        l.steepColor = ReadColor(s.Required("color"));
        l.steepFrom = static_cast<float>(s.Range("from", l.steepFrom, 0.0, 1.0));
        // The lower limit is the `from` read just above, so the two must be read in this order.
        l.steepTo = static_cast<float>(s.Range("to", l.steepTo, l.steepFrom, 1.0));
        s.Finish();
    }
    if (const Json* water = fields.Optional("water")) {
        JsonFields w(*water);
        l.waterLevel = static_cast<float>(w.Number("level", 0.0));
        l.shallowColor = ReadColor(w.Required("shallow"));
        l.deepColor = ReadColor(w.Required("deep"));
        l.deepAt = static_cast<float>(w.Range("deepAt", l.deepAt, 0.01, 1e4));
        w.Finish();
    } else {
        // A level far below any ground means no water; TerrainIndex recognises it and writes 0
        // instead.
        l.waterLevel = -1e9f;
    }
    l.jitter = static_cast<float>(fields.Range("jitter", l.jitter, 0.0, 0.5));
    l.fogColor = ReadColor(fields.Required("fog"));
    fields.Finish();
    return l;
}

// With bands at 0, 10 and 30, a height of 15 first takes the second band's colour whole, then
// blends a quarter of the way to the third. Heights outside the bands keep the first or last
// colour.
core::Vec3 Landscape::LandColor(float height, float slope) const {
    core::Vec3 color = bands.front().color;
    for (size_t i = 1; i < bands.size(); ++i) {
        if (height <= bands[i - 1].height) break;
        float t =
            std::clamp((height - bands[i - 1].height) / (bands[i].height - bands[i - 1].height), 0.0f, 1.0f);
        color = glm::mix(bands[i - 1].color, bands[i].color, t);
    }
    // steepTo may equal steepFrom; the floor then avoids a zero divisor and makes rock appear
    // almost at once.
    float rock = std::clamp((slope - steepFrom) / std::max(steepTo - steepFrom, 1e-3f), 0.0f, 1.0f);
    return glm::mix(color, steepColor, rock);
}

core::Vec3 Landscape::WaterColor(float depth) const {
    return glm::mix(shallowColor, deepColor, std::clamp(depth / deepAt, 0.0f, 1.0f));
}

} // namespace bake::terrain
