#pragma once
// Gives the camera on its object a render texture while enabled and publishes it
// through an observable value, so an interface picture can show what a small 3-D
// scope sees. The variants choose the texture's size.
#include "core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "framework/observables/ObservableValuePrivate.h"

namespace engine {
class Camera;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class RenderBufferSource : public engine::Component {
public:
    using Texture = core::Ref<engine::RenderTexture>;
    using Observable = Nimbra::Common::ObservableValuePrivate<Texture>;

    static constexpr const char* kBufferName = "RenderBufferTexture";
    static constexpr int kDepthBits = 16;

    // Empty until the first enable.
    Nimbra::Common::IObservableValueProvider<Texture>* RenderBuffer() const { return _renderBuffer.Get(); }
    engine::RenderTexture* Target() const { return _target.Get(); }

    // Replaces the target with a new one; the source must have been enabled once.
    void ReinitTexture();

protected:
    RenderBufferSource() = default;
    // A copy starts without camera, target or published value.
    RenderBufferSource(const RenderBufferSource& other)
        : engine::Component(other) {}

    virtual Texture LockTexture() = 0;
    virtual void ReleaseTexture(const Texture& target) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialized();
    void DropTarget();
    void TakeTarget();

    Texture _target;
    engine::Camera* _camera = nullptr;
    core::Ref<Observable> _renderBuffer;
    Observable::Setter _setBuffer;
    bool _initialized = false;
};

} // namespace Tarvok::Battle::FrontEnd
