/*
 * Turns the visible items into draw records with their sort keys worked out once, then orders
 * them. The records point at the caller's items, which must outlive the list.
 */
#include "engine/render/DrawSorter.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void SortDraws(std::span<const DrawItem* const> items, const core::Mat4& view, Material* override,
               std::vector<SortedDraw>& out) {
    out.clear();
    for (const DrawItem* entry : items) {
        const DrawItem& item = *entry;
        // With an override, its queue and ids become the keys too, so the items' own materials no
        // longer affect the order.
        Material* material = override ? override : item.material;
        if (!item.mesh || !material || !material->GetShader()) continue;
        SortedDraw d;
        d.item = &item;
        d.material = material;
        d.queue = material->RenderQueue();
        if (item.sortingDepth) {
            d.depth = *item.sortingDepth;
        } else {
            // Column 3 of the world matrix is the item's origin. View z grows away from the
            // camera, so a larger depth is farther.
            core::Vec3 at = item.worldBounds.Empty() ? core::Vec3(item.world[3]) : item.worldBounds.Center();
            d.depth = (view * core::Vec4(at, 1.0f)).z;
        }
        d.shaderKey = material->GetShader()->InstanceId();
        d.materialKey = material->InstanceId();
        out.push_back(d);
    }
    std::stable_sort(out.begin(), out.end(), [](const SortedDraw& a, const SortedDraw& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Queues are equal here, so both items are transparent or neither is, and one rule holds
        // for the pair. Depths 4 and 9 draw as 9, then 4.
        if (a.queue >= Material::kTransparentQueueStart) return a.depth > b.depth;
        if (a.shaderKey != b.shaderKey) return a.shaderKey < b.shaderKey;
        if (a.materialKey != b.materialKey) return a.materialKey < b.materialKey;
        return a.depth < b.depth;
    });
}

} // namespace engine
