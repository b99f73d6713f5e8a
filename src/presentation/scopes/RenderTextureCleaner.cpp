/*
 * Releases the target its camera had at start.
 */
#include "presentation/scopes/RenderTextureCleaner.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

namespace Tarvok::Battle::FrontEnd {

void RenderTextureCleaner::Start() {
    // Read once: a target given to the camera later is not followed, and without a camera
    // OnDisable does nothing.
    if (engine::Camera* camera = Owner().GetComponent<engine::Camera>()) _target = camera->target;
}

void RenderTextureCleaner::OnDisable() {
    if (!_target) return;
    core::Log::Message("Disabled clear");
    _target->Release();
}

} // namespace Tarvok::Battle::FrontEnd
