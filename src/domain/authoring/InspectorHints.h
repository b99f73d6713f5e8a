#pragma once
// Small hints for authoring inspectors: which categories a property accepts, and a
// row split into two halves.
#include "core/Math.h"

#include <bitset>
#include <cstdint>

namespace Tarvok::Battle::Authoring {

struct CategoryFilterAttribute {
    explicit CategoryFilterAttribute(uint32_t id)
        : CategoryID(id) {}
    std::bitset<32> CategoryID;
};

struct Rectangle {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct LayoutVertical2Row {
    LayoutVertical2Row(Rectangle left, Rectangle right)
        : Left(left)
        , Right(right) {}
    Rectangle Left;
    Rectangle Right;
};

} // namespace Tarvok::Battle::Authoring
