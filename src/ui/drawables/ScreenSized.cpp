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

bool HalfSizeScreen() { return Metrics::pointScale <= kHalfSizePointScale; }

std::string ScreenSizedPath(std::string_view path) {
    std::string half = std::string(path) + ".half";
    if (HalfSizeScreen() && Common::Utillities::HasResources() &&
        Common::Utillities::Resources().Exists<engine::Texture>(half))
        return half;
    return std::string(path);
}

core::Ref<engine::Texture> LoadScreenPicture(std::string_view path) {
    return Common::Utillities::LoadResource<engine::Texture>(ScreenSizedPath(path));
}

void ShowScreenPictureWhenShown(TexturedRectBase& quad, std::string_view path) {
    WhenFirstShown(quad, [weak = core::Weak<TexturedRectBase>(&quad), path = std::string(path)] {
        TexturedRectBase* self = weak.Get();
        if (!self || self->IsRemoved()) return;
        if (core::Ref<engine::Texture> texture = LoadScreenPicture(path))
            self->ApplyTexture(std::move(texture));
    });
}

} // namespace Nimbra::UI
