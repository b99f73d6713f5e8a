#include "app/startup/LoadScreenPlaceholder.h"

#include "framework/common/Utillities.h"

namespace app {

namespace {
// The picture's own backdrop colour, for when its texture is missing.
const core::Vec4 kNavy{0.03f, 0.05f, 0.1f, 1.0f};
} // namespace

core::Ref<LoadScreenPlaceholder> LoadScreenPlaceholder::Create() {
    auto picture = Nimbra::UI::New<LoadScreenPlaceholder>();
    if (auto texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>(kTexturePath)) {
        // Shown once: the picture alone holds its texture, which goes with it.
        Nimbra::Common::Utillities::Resources().Unload(kTexturePath);
        picture->SetTexture(std::move(texture));
    } else
        picture->SetColor(kNavy);
    picture->Style(kStyle).SetName(kName);
    return picture;
}

} // namespace app
