/*
 * Once the level state becomes Process, these clouds drift apart and then remove themselves.
 * LevelStarted subscribes to the state, the first Process ends that subscription and sets
 * _started, and from then on UpdateAction moves the layers and counts the time. The texture
 * animator runs apart from this, scrolling from its own Update whether or not the flight has
 * begun.
 */
#include "presentation/battleview/map/StartClouds.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void StartClouds::LevelStarted(LevelFrontEnd& levelFront) {
    LevelmapObject::LevelStarted(levelFront);
    // Set before binding: if the observer is called during the binding itself, Unbind must already
    // see the flag, or it would return early and leave the observer attached.
    _bound = true;
    levelFront.State().BindObserver({this, &StartClouds::LevesStateChanged});
}

void StartClouds::Unbind() {
    if (!_bound) return;
    _bound = false;
    if (LevelFrontEnd* level = Level())
        level->State().RemoveObserver({this, &StartClouds::LevesStateChanged});
}

void StartClouds::LevesStateChanged(Nimbra::Common::ObservableValueChanged<Core::LevelState>& e) {
    if (e.Value() != Core::LevelState::Process) return;
    // Safe inside the binding call and inside a raise alike.
    Unbind();
    _started = true;
}

void StartClouds::UpdateAction() {
    if (!_started) return;
    const float dt = Time().deltaSeconds;
    _time += dt;
    for (const LayerData& layer : _layersData)
        if (StartCloudTextureAnimator* animator = layer.Layer()) {
            engine::SceneObject& o = animator->Owner();
            o.SetLocalPosition(o.LocalPosition() + layer._moveOutVelocity * dt);
        }
    // Time counts only from the start of the flight. With frames of 0.5 s it reads 0.5, 1.0, 1.5,
    // and the fourth frame, at 2.0, destroys the owner, as 1.5 is not yet past the limit.
    if (_time > kFlightSeconds) engine::Destroy(Owner());
}

void StartCloudTextureAnimator::Start() {
    if (engine::Renderer* renderer = Owner().GetComponent<engine::Renderer>())
        _material = renderer->OwnMaterial();
}

void StartCloudTextureAnimator::Update() {
    _offset += Time().deltaSeconds * _scrollingSpeed;
    // Without a renderer there is no material, and the offset grows unseen.
    if (_material) _material->SetTextureOffset("_MainTex", {0.0f, _offset});
}

} // namespace Tarvok::Battle::FrontEnd
