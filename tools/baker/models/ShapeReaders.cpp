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
    if (text != "x" && text != "y" && text != "z")
        value->Fail(fmt::format("axis '{}' is not x, y or z", text));
    return text[0];
}

float Positive(JsonFields& fields, std::string_view key, float fallback) {
    const Json* value = fields.Optional(key);
    if (!value) return fallback;
    float n = static_cast<float>(value->Number());
    if (!(n > 0.0f)) value->Fail(fmt::format("'{}' must be above zero", key));
    return n;
}

int Segments(JsonFields& fields, int fallback) {
    return static_cast<int>(fields.Range("segments", fallback, 3, kMaxSegments));
}

Shape ReadLoft(const Json& value) {
    JsonFields fields(value);
    LoftSpec spec;
    spec.axis = Axis(fields, 'z');
    Outline shared;
    if (const Json* points = fields.Optional("points")) shared = ReadOutline(*points);
    spec.segments = shared.empty() ? Segments(fields, 12) : static_cast<int>(shared.size());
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
        section.exponent = static_cast<float>(s.Range("n", exponent, 0.2, 50.0));
        if (const Json* points = s.Optional("points")) {
            section.points = ReadOutline(*points);
        } else {
            section.points = shared;
        }
        if (!section.points.empty() && static_cast<int>(section.points.size()) != spec.segments)
            item.Fail(fmt::format("{} points where the loft has {} segments", section.points.size(),
                                  spec.segments));
        if (section.size.x < 0.0f || section.size.y < 0.0f) item.Fail("a section's size cannot be negative");
        if (!spec.sections.empty() && section.at <= spec.sections.back().at)
            item.Fail("sections must run in order of 'at', each beyond the last");
        s.Finish();
        spec.sections.push_back(std::move(section));
    }
    fields.Finish();
    return BuildLoft(spec);
}

Shape ReadLathe(const Json& value) {
    JsonFields fields(value);
    LatheSpec spec;
    spec.axis = Axis(fields, 'z');
    spec.segments = Segments(fields, 12);
    spec.closed = fields.Bool("closed", false);
    spec.phaseDegrees = static_cast<float>(fields.Number("phase", 0.0));
    const Json& profile = fields.Required("profile");
    for (const Json& point : profile.Items()) {
        core::Vec2 p = ReadVec2(point);
        if (p.x < 0.0f) point.Fail("a profile radius cannot be negative");
        spec.profile.push_back(p);
    }
    if (spec.profile.size() < 2) profile.Fail("a profile needs at least two points");
    fields.Finish();
    return BuildLathe(spec);
}

Shape ReadExtrude(const Json& value) {
    JsonFields fields(value);
    ExtrudeSpec spec;
    spec.axis = Axis(fields, 'y');
    spec.outline = ReadOutline(fields.Required("outline"));
    spec.depth = Positive(fields, "depth", 0.1f);
    spec.bevel = static_cast<float>(fields.Range("bevel", 0.0, 0.0, spec.depth * 0.5));
    spec.taper = static_cast<float>(fields.Range("taper", 1.0, 0.0, 10.0));
    if (std::abs(SignedArea(spec.outline)) < 1e-8f)
        fields.Required("outline").Fail("the outline encloses no area");
    fields.Finish();
    return BuildExtrude(spec);
}

Shape ReadBox(const Json& value) {
    JsonFields fields(value);
    BoxSpec spec;
    spec.size = ReadVec3(fields.Required("size"));
    if (!(spec.size.x > 0.0f && spec.size.y > 0.0f && spec.size.z > 0.0f))
        fields.Required("size").Fail("a box needs a size above zero");
    spec.bevel = static_cast<float>(
        fields.Range("bevel", 0.0, 0.0, 0.5 * std::min({spec.size.x, spec.size.y, spec.size.z})));
    fields.Finish();
    return BuildBox(spec);
}

Shape ReadCylinder(const Json& value) {
    JsonFields fields(value);
    CylinderSpec spec;
    spec.axis = Axis(fields, 'y');
    spec.segments = Segments(fields, 12);
    spec.radius = static_cast<float>(fields.Range("radius", 0.5, 0.0, 1e6));
    spec.radiusEnd = static_cast<float>(fields.Range("radiusEnd", spec.radius, 0.0, 1e6));
    spec.length = Positive(fields, "length", 1.0f);
    spec.bevel = static_cast<float>(fields.Range("bevel", 0.0, 0.0, spec.length * 0.5));
    spec.phaseDegrees = static_cast<float>(fields.Number("phase", 0.0));
    if (spec.radius <= 0.0f && spec.radiusEnd <= 0.0f)
        value.Fail("a cylinder needs a radius above zero at one end");
    fields.Finish();
    return BuildCylinder(spec);
}

const ShapeKind kShapeKinds[] = {
    {"loft", ReadLoft}, {"lathe", ReadLathe},       {"extrude", ReadExtrude},
    {"box", ReadBox},   {"cylinder", ReadCylinder},
};

} // namespace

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
    if (outline.size() > 256) value.Fail("an outline of more than 256 points");
    return outline;
}

} // namespace bake::models
