/*
 * Drives the life cycle from flags that record which hooks have run. SetEnabled and OnRemove
 * change a flag and leave enabling and disabling to Refresh, which compares the flags with the
 * object's present state. Each flag is set before its hook runs, so a hook that leads back into
 * Refresh is not called twice.
 */
#include "engine/scene/Component.h"

#include "engine/scene/HookCalls.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

SceneObject& Component::Owner() const {
    if (!owner_) core::ThrowNullReference("engine::SceneObject");
    return *owner_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

const SceneClock& Component::Time() const { return SceneManager::Get().Clock(); }

void Component::Refresh() {
    core::Ref<Component> keep(this);
    const bool objectActive = owner_ && owner_->ActiveInHierarchy() && !destroyed_;
    if (objectActive && !awoken_) {
        awoken_ = true;
        HookCalls::Awake(*this);
    }
    // Awake may have changed anything; read the state again.
    const bool wanted = enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
    if (wanted && !enableCalled_) {
        enableCalled_ = true;
        HookCalls::OnEnable(*this);
        // OnEnable may have disabled the component again; the nested Refresh then cleared
        // enableCalled_, and no Start is queued.
        if (enableCalled_ && !started_) SceneManager::Get().QueueStart(*this);
    } else if (!wanted && enableCalled_) {
        enableCalled_ = false;
        HookCalls::OnDisable(*this);
    }
}

void Component::OnRemove() {
    core::Ref<Component> keep(this);
    SceneManager::TreeChanged();
    if (!destroyed_) {
        destroyed_ = true;
        Refresh();
        // Without an Awake there is no OnDestroy, as for a component whose object was never
        // active.
        if (awoken_) HookCalls::OnDestroy(*this);
    }
    // A component removed with its object stays listed until the frame's end.
    if (owner_ && !owner_->IsRemoved()) {
        auto& list = owner_->components_;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const core::Ref<Component>& c) { return c.Get() == this; });
        if (it != list.end()) list.erase(it);
    }
}

void Component::OnRelease() { owner_ = nullptr; }

} // namespace engine
