/*
 * Rebuilds the caret's four-corner quad when the element's size changes, in a mesh marked dynamic
 * at construction.
 */
#include "ui/text/area/TextCursor.h"

#include "ui/render/RenderObject.h"

#include "engine/render/Mesh.h"

namespace Nimbra::UI {

TextCursor::TextCursor() { mesh().SetDynamic(true); }

void TextCursor::ApplySize(const core::Vec2& size) {
    const core::Vec2 old = v2Size();
    Element::ApplySize(size);
    // An unchanged size still builds the quad as long as the mesh is empty.
    if (!renderObject() || (old == size && mesh().VertexCount() > 0)) return;
    const core::Vec3 quad[] = {{0, size.y, 0}, {0, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}};
    const core::Vec2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    engine::Mesh& m = mesh();
    m.Clear();
    m.SetPositions(quad);
    m.SetUv0(uv);
    m.SetIndices(indices);
}

} // namespace Nimbra::UI
