#include "ui/drawables/ScreenSized.h"

#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "ui/elements/Metrics.h"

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

} // namespace Nimbra::UI
