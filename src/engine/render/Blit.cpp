/*
 * Draws one quad over a whole target with a given material, through the ordinary render path. The
 * quad is built on first use and shared by later calls until the reset hook drops it. Each call
 * lends the source to the material as "_MainTex" for the length of one Render, then puts back what
 * was there.
 */
#include "engine/render/Blit.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Primitives.h"

#include "core/Statics.h"

namespace engine {
namespace {

core::Ref<Mesh>& QuadSlot() {
    static core::Ref<Mesh> quad;
    return quad;
}

const core::ResetHook resetQuad([] { QuadSlot().Reset(); });

} // namespace

void Blit(FrameRenderer& renderer, const core::Ref<Texture>& source, RenderTexture* target,
          Material& material, const RectInt& screenViewport) {
    auto& quad = QuadSlot();
    if (!quad) quad = core::Make<Mesh>(QuadData(2.0f), "blit quad");
    const int mainTex = PropertyId("_MainTex");
    const PropertyValue* before = material.FindValue(mainTex);
    // Held by reference, so the old texture stays alive while the source takes its place in the
    // material.
    core::Ref<Texture> previous = before ? material.GetTexture(mainTex) : nullptr;
    const bool hadValue = before != nullptr;
    material.SetTexture(mainTex, source);

    CameraView camera; // identity matrices: the quad's corners are the target's
    camera.target = target;
    camera.viewport = screenViewport;
    // Nothing is cleared, so what the target held remains wherever the material blends or writes
    // no pixel.
    camera.clear = ClearFlags::None;
    // Bounds stay empty and layer stays 0, so neither the frustum nor the default mask drops the
    // quad.
    DrawItem item;
    item.mesh = quad.Get();
    item.material = &material;
    renderer.Render(camera, std::span<const DrawItem>(&item, 1));

    if (hadValue)
        material.SetTexture(mainTex, previous);
    else
        material.SetTexture(mainTex, nullptr);
}

} // namespace engine
