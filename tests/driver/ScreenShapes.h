#pragma once
// The window shapes and languages the home's text checks run in, and the names their
// cases carry: "360x640_en".
#include "core/Math.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace driver {

using Shape = std::tuple<core::IVec2, const char*>;

// The smallest window shape the game is laid out for, and a phone's.
inline const core::IVec2 kSmallest(360, 640), kPhone(540, 1170);

inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    const core::IVec2 pixels = std::get<0>(info.param);
    return fmt::format("{}x{}_{}", pixels.x, pixels.y, std::string(std::get<1>(info.param)).substr(0, 2));
}

} // namespace driver
