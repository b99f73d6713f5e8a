/*
 * Turns JSON descriptions into specifications and hands them to the shape builders. Each reader
 * asks for its fields, checks the values against each other, calls Finish once the known keys have
 * been asked for, and only then builds. The table near the end pairs each key with its reader, and
 * the small vector and outline readers below it serve them.
 */
#include "baker/models/ShapeReaders.h"

#include "baker/framework/JsonFields.h"
#include "baker/models/Extrude.h"
#include "baker/models/Lathe.h"
#include "baker/models/Loft.h"
#include "baker/models/Primitives.h"

#include <fmt/format.h>

namespace bake::models {
namespace {

constexpr int kMaxSegments = 64;

char Axis(JsonFields& fields, char fallback) {
    const Json* value = fields.Optional("axis");
    if (!value) return fallback;
    const std::string& text = value->String();
    // The whole text is compared, so an empty string or "xy" fails before the first character is
    // taken.
    if (text != "x" && text != "y" && text != "z")
        value->Fail(fmt::format("axis '{}' is not x, y or z", text));
    return text[0];
}

float Positive(JsonFields& fields, std::string_view key, float fallback) {
    const Json* value = fields.Optional(key);
    if (!value) return fallback;
    float n = static_cast<float>(value->Number());
    // Tested after narrowing to float and written as a negation, so a number too small for a
    // float, which becomes 0, fails too, as would a NaN. The fallback is not checked.
    if (!(n > 0.0f)) value->Fail(fmt::format("'{}' must be above zero", key));
    return n;
}

// Three is the fewest sides that enclose an area.
int Segments(JsonFields& fields, int fallback) {
    return static_cast<int>(fields.Range("segments", fallback, 3, kMaxSegments));
}

Shape ReadLoft(const Json& value) {
    JsonFields fields(value);
    LoftSpec specifier;
    specifier.axis = Axis(fields, 'z');
    Outline shared;
    if (const Json* points = fields.Optional("points")) shared = ReadOutline(*points);
    // Shared points fix the segment count, one segment a point; otherwise it is read, with 12 as
    // the default.
    specifier.segments = shared.empty() ? Segments(fields, 12) : static_cast<int>(shared.size());
    // A count given beside shared points could contradict them, so it is refused even when the two
    // agree.
    if (!shared.empty() && fields.Optional("segments"))
        value.Find("segments")->Fail("a loft of points takes its segments from them");
    float exponent = static_cast<float>(fields.Range("n", 2.0, 0.2, 50.0));
    const Json& sections = fields.Required("sections");
    if (sections.Items().size() < 2) sections.Fail("a loft needs at least two sections");
    for (const Json& item : sections.Items()) {
        JsonFields s(item);
        LoftSection section;
        section.at = static_cast<float>(s.Number("at"));
        if (const Json* size = s.Optional("size")) section.size = ReadVec2(*size);
        if (const Json* offset = s.Optional("offset")) section.offset = ReadVec2(*offset);
        // The loft's own "n" is the default for sections that give none.
        section.exponent = static_cast<float>(s.Range("n", exponent, 0.2, 50.0));
        if (const Json* points = s.Optional("points")) {
            section.points = ReadOutline(*points);
        } else {
            // A section without points of its own takes the shared ones; if there are none either,
            // its list stays empty and the size and exponent are what describe it.
            section.points = shared;
        }
        // Sections must agree on their point count. Without shared points the count is still
        // "segments", so sections of 8 points need "segments": 8, as the default of 12 would fail
        // them.
        if (!section.points.empty() && static_cast<int>(section.points.size()) != specifier.segments)
            item.Fail(fmt::format("{} points where the loft has {} segments", section.points.size(),
                                  specifier.segments));
        // Zero is allowed.
        if (section.size.x < 0.0f || section.size.y < 0.0f) item.Fail("a section's size cannot be negative");
        // An equal "at" fails as well: 0, 1, 1 stops at the third section.
        if (!specifier.sections.empty() && section.at <= specifier.sections.back().at)
            item.Fail("sections must run in order of 'at', each beyond the last");
        s.Finish();
        specifier.sections.push_back(std::move(section));
    }
    fields.Finish();
    return BuildLoft(specifier);
}

Shape ReadLathe(const Json& value) {
    JsonFields fields(value);
    LatheSpec specifier;
    specifier.axis = Axis(fields, 'z');
    specifier.segments = Segments(fields, 12);
    specifier.closed = fields.Bool("closed", false);
    specifier.phaseDegrees = static_cast<float>(fields.Number("phase", 0.0));
    const Json& profile = fields.Required("profile");
    for (const Json& point : profile.Items()) {
        core::Vec2 p = ReadVec2(point);
        // The first number is the distance from the axis, the second the place along it. A radius
        // of zero puts the point on the axis.
        if (p.x < 0.0f) point.Fail("a profile radius cannot be negative");
        specifier.profile.push_back(p);
    }
    if (specifier.profile.size() < 2) profile.Fail("a profile needs at least two points");
    fields.Finish();
    return BuildLathe(specifier);
}

Shape ReadExtrude(const Json& value) {
    JsonFields fields(value);
    ExtrudeSpec specifier;
    specifier.axis = Axis(fields, 'y');
    specifier.outline = ReadOutline(fields.Required("outline"));
    specifier.depth = Positive(fields, "depth", 0.1f);
    // Depends on the depth read just above: a depth of 0.1 allows a bevel of at most 0.05.
    specifier.bevel = static_cast<float>(fields.Range("bevel", 0.0, 0.0, specifier.depth * 0.5));
    specifier.taper = static_cast<float>(fields.Range("taper", 1.0, 0.0, 10.0));
    // The sign is ignored, so an outline may run either way round. Points on one line have no area
    // and fail here.
    if (std::abs(SignedArea(specifier.outline)) < 1e-8f)
        fields.Required("outline").Fail("the outline encloses no area");
    fields.Finish();
    return BuildExtrude(specifier);
}

Shape ReadBox(const Json& value) {
    JsonFields fields(value);
    BoxSpec specifier;
    specifier.size = ReadVec3(fields.Required("size"));
    // Checked before the bevel, whose upper bound comes from the smallest side. A bevel of exactly
    // half that side is accepted and then reduced a little by BuildBox.
    if (!(specifier.size.x > 0.0f && specifier.size.y > 0.0f && specifier.size.z > 0.0f))
        fields.Required("size").Fail("a box needs a size above zero");
    specifier.bevel = static_cast<float>(fields.Range(
        "bevel", 0.0, 0.0, 0.5 * std::min({specifier.size.x, specifier.size.y, specifier.size.z})));
    fields.Finish();
    return BuildBox(specifier);
}

Shape ReadCylinder(const Json& value) {
    JsonFields fields(value);
    CylinderSpec specifier;
    specifier.axis = Axis(fields, 'y');
    specifier.segments = Segments(fields, 12);
    specifier.radius = static_cast<float>(fields.Range("radius", 0.5, 0.0, 1e6));
    // Defaults to the radius already read, so the negative "same as radius" value of the
    // specification is not needed here.
    specifier.radiusEnd = static_cast<float>(fields.Range("radiusEnd", specifier.radius, 0.0, 1e6));
    specifier.length = Positive(fields, "length", 1.0f);
    // Only the length bounds the bevel here; BuildCylinder also holds it to the radii. Radius 0.1,
    // length 1 and bevel 0.3 pass, and the bevel used is 0.098.
    specifier.bevel = static_cast<float>(fields.Range("bevel", 0.0, 0.0, specifier.length * 0.5));
    specifier.phaseDegrees = static_cast<float>(fields.Number("phase", 0.0));
    // One zero radius makes a cone; two would leave no surface.
    if (specifier.radius <= 0.0f && specifier.radiusEnd <= 0.0f)
        value.Fail("a cylinder needs a radius above zero at one end");
    fields.Finish();
    return BuildCylinder(specifier);
}

// A new kind of shape needs a reader above and a row here.
const ShapeKind kShapeKinds[] = {
    {"loft", ReadLoft}, {"lathe", ReadLathe},       {"extrude", ReadExtrude},
    {"box", ReadBox},   {"cylinder", ReadCylinder},
};

} // namespace

// The span views a static array, so it stays valid after the call.
std::span<const ShapeKind> ShapeKinds() { return kShapeKinds; }

core::Vec2 ReadVec2(const Json& value) {
    if (value.IsNumber()) return core::Vec2(static_cast<float>(value.Number()));
    const auto& items = value.Items();
    if (items.size() != 2) value.Fail("expected [x, y]");
    return {static_cast<float>(items[0].Number()), static_cast<float>(items[1].Number())};
}

core::Vec3 ReadVec3(const Json& value) {
    if (value.IsNumber()) return core::Vec3(static_cast<float>(value.Number()));
    const auto& items = value.Items();
    if (items.size() != 3) value.Fail("expected [x, y, z]");
    return {static_cast<float>(items[0].Number()), static_cast<float>(items[1].Number()),
            static_cast<float>(items[2].Number())};
}

Outline ReadOutline(const Json& value) {
    Outline outline;
    for (const Json& point : value.Items())
        outline.push_back(ReadVec2(point));
    if (outline.size() < 3) value.Fail("an outline needs at least three points");
    // Caps the points an outline hands on to the builders; exactly 256 still pass.
    if (outline.size() > 256) value.Fail("an outline of more than 256 points");
    return outline;
}

} // namespace bake::models
