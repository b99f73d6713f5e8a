#pragma once
// Reading the geometric parts of a model description: one reader a kind of shape,
// found by the key that introduces it ("loft", "lathe", ...). Faults fail at the
// place in the file.
#include "baker/framework/Json.h"
#include "baker/models/Outline.h"
#include "baker/models/Shape.h"

#include <span>

namespace bake::models {

struct ShapeKind {
    const char* key;
    Shape (*read)(const Json& value);
};

std::span<const ShapeKind> ShapeKinds();

// [x, y] (or one number for both).
core::Vec2 ReadVec2(const Json& value);
// [x, y, z] (or one number for all three).
core::Vec3 ReadVec3(const Json& value);
// At least three [u, v] points.
Outline ReadOutline(const Json& value);

} // namespace bake::models
