/*
 * Moves the camera and plane holders along z at ScrollingSpeed and switches on scene objects as
 * the scroll reaches them. Start prepares the activators and sorts them into a queue; Update
 * advances the scroll and takes due entries from its front.
 */
#include "presentation/battleview/map/ScrollingController.h"

#include "core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

// Controllers prepare every activator before sorting, so the scene's start order
// does not matter.
void ScrollingActivator::Prepare() {
    // A second call would hide the target again after it had been activated.
    if (_prepared) return;
    _prepared = true;
    const float z = Owner().Position().z;
    ActivationScrolling = z + kViewReach - static_cast<float>(SafeZone);
    DeactivationScrolling = z + kViewReach + static_cast<float>(SafeZone);
    if (engine::SceneObject* t = target.Get()) t->SetActive(false);
}

void ScrollingActivator::Activate() {
    engine::SceneObject* t = target.Get();
    if (!t) return;
    core::Log::Message("Activate {}", t->Name());
    t->SetActive(true);
}

void ScrollingController::Start() {
    if (engine::SceneObject* camera = CameraHolder.Get()) _cameraStart = camera->Position();
    if (engine::SceneObject* plane = PlaneHolder.Get()) _planeStart = plane->Position();
    std::vector<ScrollingActivator*> found = engine::SceneManager::Get().FindComponents<ScrollingActivator>();
    for (ScrollingActivator* a : found)
        a->Prepare();
    std::stable_sort(found.begin(), found.end(), [](ScrollingActivator* a, ScrollingActivator* b) {
        return a->ActivationScrolling < b->ActivationScrolling;
    });
    for (ScrollingActivator* a : found)
        _activationQueue.emplace_back(a);
}

void ScrollingController::Update() {
    _scrilling += ScrollingSpeed * Time().deltaSeconds;
    // Positions are rebuilt from the start plus the total scroll, so the holders keep their
    // initial offset to each other.
    const core::Vec3 moved(0.0f, 0.0f, _scrilling);
    if (engine::SceneObject* camera = CameraHolder.Get()) camera->SetPosition(_cameraStart + moved);
    if (engine::SceneObject* plane = PlaneHolder.Get()) plane->SetPosition(_planeStart + moved);
    while (!_activationQueue.empty()) {
        ScrollingActivator* head = _activationQueue.front().Get();
        // The queue is sorted, so the first entry not yet due ends the scan; one long frame can
        // activate several. Entries whose activator is gone are dropped.
        if (head && head->ActivationScrolling > _scrilling) break;
        _activationQueue.pop_front();
        if (!head) continue;
        head->Activate();
        _deactivationList.emplace_back(head);
    }
    if (_activationQueue.empty()) core::Log::Message("no actibatores");
}

} // namespace Tarvok::Battle::FrontEnd
