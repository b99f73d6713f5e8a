#pragma once
// A texture that a configuration names but loads only when something asks for it:
// constructed textures queue up and load on the after-update queue, at most five a
// frame, in the order they were made, and publish their state. Widgets bind to it.
#include "core/Ref.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <string>

namespace engine {
class Texture;
}
namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::Common {

enum class LazyTextureState : int { Released = 1, Loading = 2, Ready = 3, Broken = 10 };

class LazyTexture : public core::Object {
public:
    static constexpr int kLoadsPerFrame = 5;
    static constexpr const char* kPassName = "Lazy tez";

    // An empty path is an unset reference: the texture ends Broken.
    LazyTexture(std::string path, float scale);
    ~LazyTexture() override;

    bool isSet() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    engine::Texture* Texture() const { return texture_.Get(); }
    const core::Ref<engine::Texture>& TextureRef() const { return texture_; }
    float Scale() const { return scale_; }
    Nimbra::Common::IObservableValueProvider<LazyTextureState>& State() const { return *state_; }
    LazyTextureState state() const { return state_->Get(); }

    // Shows the texture on the target once it is ready, sized to its pixels times
    // the texture's scale times `scale`, in points; the binding goes with the target.
    void SimpleBindTo(Nimbra::UI::TexturedRect& target, float scale);

    static int QueuedCount();
    // The shared lazy texture of a packaged path, made on first request.
    static core::Ref<LazyTexture> For(const std::string& path, float scale);

protected:
    void SetUp() override;

private:
    friend struct LazyLoader;
    void Load();

    std::string path_;
    float scale_;
    Nimbra::Common::ObservableValuePrivate<LazyTextureState>::Setter setState_;
    core::Ref<Nimbra::Common::ObservableValuePrivate<LazyTextureState>> state_;
    core::Ref<engine::Texture> texture_;
};

} // namespace Tarvok::Common
