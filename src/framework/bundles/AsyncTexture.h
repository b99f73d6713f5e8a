#pragma once
// A texture that shows a transparent 4 x 4 placeholder until the real one arrives;
// users hear both, the placeholder at once and the real texture once it is there.
#include "core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace Nimbra::Bundles {

class AsyncTexture : public core::Object {
public:
    using Action = std::function<void(const core::Ref<engine::Texture>&)>;

    AsyncTexture();
    static const core::Ref<engine::Texture>& placeTransparent();
    // "<bundle address>:<texture name>" from a downloaded bundle; throws without ":".
    static core::Ref<AsyncTexture> LoadFromAsset(const std::string& path);

    void Using(Action action);
    void TextureReady(core::Ref<engine::Texture> texture);
    bool loaded() const { return loaded_; }
    const core::Ref<engine::Texture>& texture() const { return texture_; }

private:
    std::vector<Action> onLoadAction;
    bool loaded_ = false;
    core::Ref<engine::Texture> texture_;
};

} // namespace Nimbra::Bundles
