/*
 * Picks the full or the half-size copy of a picture by the screen's point scale and by what the
 * content holds, then loads it at once or when a quad is first shown.
 */
#include "ui/drawables/ScreenSized.h"

#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Metrics.h"
#include "ui/elements/WhenShown.h"

namespace Nimbra::UI {
namespace {

constexpr float kHalfSizePointScale = 0.5f;

} // namespace

// A scale of exactly 0.5 already counts as half size.
bool HalfSizeScreen() { return Metrics::pointScale <= kHalfSizePointScale; }

std::string ScreenSizedPath(std::string_view path) {
    std::string full(path), half = full + ".half";
    // Without resources nothing can be looked up, so the path goes back unchanged.
    if (!Common::Utillities::HasResources()) return full;
    const engine::Resources& resources = Common::Utillities::Resources();
    const bool halfThere = resources.Exists<engine::Texture>(half);
    if (HalfSizeScreen()) return halfThere ? half : full;
    // In the browser one of the sizes comes after the first download: the half-size
    // copy stands in while only it is there.
    return halfThere && !resources.Exists<engine::Texture>(full) ? half : full;
}

core::Ref<engine::Texture> LoadScreenPicture(std::string_view path) {
    return Common::Utillities::LoadResource<engine::Texture>(ScreenSizedPath(path));
}

void ShowScreenPictureWhenShown(TexturedRectBase& quad, std::string_view path) {
    // The weak reference keeps a waiting callback from holding the quad alive, and the path is
    // copied because the caller's view may be gone by then.
    WhenFirstShown(quad, [weak = core::Weak<TexturedRectBase>(&quad), path = std::string(path)] {
        TexturedRectBase* self = weak.Get();
        if (!self || self->IsRemoved()) return;
        if (core::Ref<engine::Texture> texture = LoadScreenPicture(path))
            self->ApplyTexture(std::move(texture));
    });
}

} // namespace Nimbra::UI
