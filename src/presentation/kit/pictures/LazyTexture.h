#pragma once
// A texture that a configuration names but loads only when something asks for it:
// constructed textures queue up and load on the after-update queue, at most five a
// frame, in the order they were made, and publish their state. Widgets bind to it.
// A texture that only pictures off the screen want (the icons of a page not opened)
// leaves the queue and loads when the first of them comes on screen, before it is drawn.
#include "core/Ref.h"
#include "domain/progress/items/LazyIcon.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <string>

namespace engine {
class Texture;
}
namespace Nimbra::UI {
class Element;
class TexturedRect;
} // namespace Nimbra::UI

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
    // The state, for a binder that wants the pixels whether or not anything shows them:
    // a texture set aside for pictures off the screen joins the queue again.
    Nimbra::Common::IObservableValueProvider<LazyTextureState>& State();
    // The state, for a binder that shows the texture on `target` alone: the texture
    // loads once the target is on screen, at the latest just before it is drawn.
    Nimbra::Common::IObservableValueProvider<LazyTextureState>& StateFor(Nimbra::UI::Element& target);
    LazyTextureState state() const { return state_->Get(); }

    // Shows the texture on the target once it is ready, sized to its pixels times
    // the texture's scale times `scale`, in points; the binding goes with the target,
    // and the texture loads once the target is on screen.
    void SimpleBindTo(Nimbra::UI::TexturedRect& target, float scale);

    static int QueuedCount();
    // The shared lazy texture of a packaged path, made on first request.
    static core::Ref<LazyTexture> For(const std::string& path, float scale);
    // The same for a configured icon, at the scale its getter gives: a scale too small
    // to see draws the picture at its natural size.
    static core::Ref<LazyTexture> For(const Progress::LazyIcon& icon) { return For(icon.path, icon.Scale()); }

protected:
    void SetUp() override;

private:
    friend struct LazyLoader;
    void Load();
    void WaitFor(Nimbra::UI::Element& target);

    std::string path_;
    float scale_;
    // Out of the queue until a picture wanting it comes on screen.
    bool setAside_ = false;
    bool wanted_ = false;
    Nimbra::Common::ObservableValuePrivate<LazyTextureState>::Setter setState_;
    core::Ref<Nimbra::Common::ObservableValuePrivate<LazyTextureState>> state_;
    core::Ref<engine::Texture> texture_;
};

} // namespace Tarvok::Common
