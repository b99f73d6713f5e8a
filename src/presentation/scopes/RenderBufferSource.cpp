/*
 * Holds one texture from enable to disable and shares it with the camera and the published value.
 * A subclass makes and frees it through LockTexture and ReleaseTexture.
 */
#include "presentation/scopes/RenderBufferSource.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

namespace Tarvok::Battle::FrontEnd {

void RenderBufferSource::OnInitialized() {
    if (_initialized) return;
    _initialized = true;
    _camera = Owner().GetComponent<engine::Camera>();
    _renderBuffer = core::Make<Observable>(kBufferName, _setBuffer);
}

void RenderBufferSource::OnEnable() {
    OnInitialized();
    if (!_target) TakeTarget();
}

void RenderBufferSource::ReinitTexture() {
    if (!_initialized) {
        core::Log::Warning("render buffer source on '{}' resized before it was ever enabled", Owner().Name());
        return;
    }
    // The old target goes first, so two buffers are not held at once.
    DropTarget();
    TakeTarget();
}

void RenderBufferSource::OnDisable() {
    DropTarget();
    if (_camera) _camera->target.Reset();
}

void RenderBufferSource::TakeTarget() {
    _target = LockTexture();
    if (_camera) _camera->target = _target;
    // Only taking publishes: after a disable, observers still hold the old texture object.
    _setBuffer(_target);
}

void RenderBufferSource::DropTarget() {
    if (!_target) return;
    // Moved out so that _target is already empty while ReleaseTexture runs.
    Texture old = std::move(_target);
    _target.Reset();
    ReleaseTexture(old);
}

} // namespace Tarvok::Battle::FrontEnd
