#pragma once
// The arrays and mesh of one text (four vertices and six indices a glyph), reused
// while the glyph count stays the same, and the object embedded at "<* e=name;>"
// tags with the handler that sizes it.
#include "ui/elements/Unit.h"

#include "core/Math.h"
#include "core/Ref.h"
#include "engine/render/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace Nimbra::UI {

class TextEmbed {
public:
    std::string name;
    // The pen at the tag, moved later by the line's and the block's alignment.
    core::Vec2 position{0.0f};
    std::function<void(TextEmbed&)> finalProcessing;
    Unit width;
};

class TextMesh {
public:
    core::Ref<engine::Mesh> mesh;
    int charCount = -1;
    std::vector<core::Vec3> vert;
    std::vector<core::Vec2> uv;
    std::vector<core::Vec3> normal;
    std::vector<engine::Color> cols;
    std::vector<uint32_t> tris;
    std::function<void(TextEmbed&)> embedProcess;
};

} // namespace Nimbra::UI
