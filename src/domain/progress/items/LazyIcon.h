#pragma once
// A texture the interface loads lazily: the packaged path and its drawing scale.
// Item, crate, offer and reward configurations name their pictures this way.
#include <string>

namespace Tarvok::Progress {

struct LazyIcon {
    std::string path;
    float scale = 1.0f;
    // A scale too small to see is taken as the natural size.
    float Scale() const { return scale < 0.1f ? 1.0f : scale; }
    bool operator==(const LazyIcon&) const = default;
};

} // namespace Tarvok::Progress
