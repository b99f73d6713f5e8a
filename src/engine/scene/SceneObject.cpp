/*
 * Keeps the scene tree consistent while objects are created, moved, shown, hidden and destroyed.
 * An object that moves is relinked first and has its active state refreshed last, so component
 * hooks run against the finished tree. Code that changes the tree's shape also bumps the manager's
 * tree generation, which makes its cached component lists rebuild. Removal runs the destroy hooks
 * over the whole subtree, then unlinks the object, then removes its components and children; the
 * links back up are cleared on release.
 */
#include "engine/scene/SceneObject.h"

#include "core/Log.h"
#include "engine/scene/RefSnapshot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void EraseRef(core::List<core::Ref<T>>& list, const T* item) {
    // Matches by identity, not by name or value; an item that is not in the list leaves it
    // unchanged.
    auto it = std::find_if(list.begin(), list.end(), [&](const core::Ref<T>& r) { return r.Get() == item; });
    if (it != list.end()) list.erase(it);
}

core::Vec3 SafeDivide(const core::Vec3& a, const core::Vec3& b) {
    core::Vec3 r;
    for (int i = 0; i < 3; ++i)
        r[i] = b[i] == 0.0f ? 0.0f : a[i] / b[i];
    return r;
}

} // namespace

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)) {}

core::Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    core::Ref<SceneObject> object = core::Make<SceneObject>(std::move(name));
    // SetParent gets false here, so the new object keeps its default local values and sits exactly
    // at its parent's placement.
    if (parent)
        object->SetParent(parent, false);
    else
        SceneManager::Get().ActiveScene().Add(object);
    return object;
}

core::Ref<SceneObject> SceneObject::CreateDetached(std::string name) {
    return core::Make<SceneObject>(std::move(name));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        core::Log::Error("Layer {} of '{}' is outside 0 to {}", layer, name_, kLayerCount - 1);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    // Hands down the stored layer rather than the argument, so a refused value goes no further:
    // asking for 40 while layer_ is 3 logs one error and gives the descendants 3.
    for (const core::Ref<SceneObject>& child : children_)
        child->SetLayerRecursively(layer_);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Told before the hooks run, so a hook that flips the flag again is told after.
    if (ActiveSelfWatcher* watcher = activeWatcher_.Get())
        watcher->ActiveSelfChanged(activeWatchTag_, active);
    RefreshActive();
}

void SceneObject::WatchActiveSelf(ActiveSelfWatcher* watcher, uint32_t tag) {
    activeWatcher_ = watcher;
    activeWatchTag_ = tag;
}

void SceneObject::RefreshActive() {
    // A root counts its scene as an active parent. A child reads its parent's cached flag, so a
    // parent has to be refreshed before its children.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    const bool active = activeSelf_ && !destroyed_ && scene_ != nullptr && parentActive;
    if (active == activeInHierarchy_) return;
    // Stored before any hook runs, so hooks read the new state and a nested call that finds
    // nothing changed returns at once.
    activeInHierarchy_ = active;
    // A hook may drop the last other reference to this object; this one keeps it alive until the
    // loops are done.
    core::Ref<SceneObject> keep(this);
    // Hooks can add or remove components, so the loop walks a snapshot and skips those that no
    // longer belong to this object.
    for (const core::Ref<Component>& c : RefSnapshot<Component>(components_))
        if (c->owner_ == this) c->Refresh();
    if (children_.empty()) return;
    // A child that a hook moved elsewhere is skipped, because SetParent has already refreshed it
    // under its new parent.
    for (const core::Ref<SceneObject>& child : RefSnapshot<SceneObject>(children_))
        if (child->parent_ == this) child->RefreshActive();
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

int SceneObject::SiblingIndex() const {
    // The parent is tested first because a child has scene_ set too, though only roots are in the
    // scene's list. An object with neither reports 0.
    const core::List<core::Ref<SceneObject>>* list = parent_  ? &parent_->children_
                                                     : scene_ ? &scene_->roots_
                                                              : nullptr;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    core::List<core::Ref<SceneObject>>* list = parent_  ? &parent_->children_
                                               : scene_ ? &scene_->roots_
                                                        : nullptr;
    if (!list) return;
    SceneManager::TreeChanged();
    core::Ref<SceneObject> keep(this);
    EraseRef(*list, this);
    // Clamped after the erase, so the index counts the remaining siblings: moving A of A, B, C to
    // 5 clamps to 2 and gives B, C, A.
    const int clamped = std::clamp(index, 0, list->Count());
    list->insert(list->begin() + clamped, keep);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // IsDescendantOf does not count the object itself, so that case needs its own test. Either one
    // would close a loop that the walks up the tree never leave.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        core::Log::Error("Cannot put '{}' under its own descendant '{}'", name_, parent->name_);
        return;
    }
    // World values are computed through the current parent, so they must be read before Unlink
    // clears it.
    const core::Vec3 position = Position();
    const core::Quat rotation = Rotation();
    const core::Vec3 scale = LossyScale();
    // The list being left may hold the last reference, so this one carries the object over to its
    // new list.
    core::Ref<SceneObject> keep(this);
    Unlink();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(keep);
        SceneManager::TreeChanged();
        // The whole subtree needs its new scene before RefreshActive below, which treats an object
        // without a scene as inactive.
        SetSceneRecursively(parent->scene_);
    } else if (scene_) {
        // Unparenting keeps the object in its scene, as a root.
        scene_->roots_.push_back(keep);
        SceneManager::TreeChanged();
    }
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // Divided per axis: a world scale of (2, 2, 2) under a parent of (4, 1, 0) becomes (0.5,
        // 2, 0).
        localScale_ = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
    }
    RefreshActive();
}

void SceneObject::Unlink() {
    SceneManager::TreeChanged();
    if (parent_) {
        // Leaves scene_ set, which lets SetParent put an unparented object among the roots of the
        // same scene.
        SceneObject* parent = parent_;
        parent_ = nullptr;
        EraseRef(parent->children_, this);
    } else if (scene_) {
        scene_->DropRoot(*this);
    }
}

void SceneObject::SetSceneRecursively(Scene* scene) {
    scene_ = scene;
    for (const core::Ref<SceneObject>& child : children_)
        child->SetSceneRecursively(scene);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const core::Ref<SceneObject>& child : children_)
        if (child->name_ == name) return child.Get();
    return nullptr;
}

// Empty segments are skipped, so "/Hull//Flame" finds the same object as "Hull/Flame", and an
// empty path returns this object. The first name not found ends the walk with null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* o = this;
    while (o && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!name.empty()) o = o->FindChild(name);
    }
    return const_cast<SceneObject*>(o);
}

void SceneObject::DestroyChildren() {
    for (const core::Ref<SceneObject>& child : children_)
        engine::Destroy(*child);
}

void SceneObject::DontDestroyOnLoad() {
    // Works on the root, so a call on a deep child carries its whole tree along.
    SceneObject& root = Root();
    Scene& persistent = SceneManager::Get().PersistentScene();
    if (root.scene_ == &persistent) return;
    if (!root.scene_) {
        core::Log::Error("'{}' is in no scene and cannot be kept through loads", root.name_);
        return;
    }
    persistent.Add(core::Ref<SceneObject>(&root));
}

bool SceneObject::IsPersistent() const { return scene_ && scene_->IsPersistent(); }

void SceneObject::Attach(core::Ref<Component> component) {
    if (!component) return;
    if (component->owner_) {
        core::Log::Error("A component is already attached to '{}'", component->owner_->name_);
        return;
    }
    // Owner and list entry are set before Refresh, so hooks run from there can already reach the
    // object and its other components.
    component->owner_ = this;
    components_.push_back(component);
    SceneManager::TreeChanged();
    component->Refresh();
}

void SceneObject::RunDestroyHooks() {
    std::vector<SceneObject*> subtree;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        subtree.push_back(o);
        // Pushed in reverse so that the first child is popped first: for children A and B, A's
        // whole subtree is listed before B. Every object is marked destroyed before any hook runs.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->Get());
    }
    // Hiding first runs OnDisable below; then each awoken component hears OnDestroy.
    RefreshActive();
    for (SceneObject* o : subtree) {
        // A copy, since OnDestroy may change the object's own list during the loop.
        const core::List<core::Ref<Component>> components = o->components_;
        for (const core::Ref<Component>& c : components) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awoken_) HookCalls::OnDestroy(*c);
        }
    }
}

void SceneObject::OnRemove() {
    SceneManager::TreeChanged();
    // A child whose parent was removed first is already marked by the parent's pass, so its hooks
    // do not run twice.
    if (!destroyed_) RunDestroyHooks();
    // A child removed with its parent stays linked until the frame's end, so the
    // destroyed tree can still be inspected.
    if (!(parent_ && parent_->IsRemoved())) Unlink();
    const core::List<core::Ref<Component>> components = components_;
    for (const core::Ref<Component>& c : components)
        c->Remove();
    const core::List<core::Ref<SceneObject>> children = children_;
    for (const core::Ref<SceneObject>& child : children)
        child->Remove();
}

void SceneObject::OnRelease() {
    // Components and children may outlive this object through references held elsewhere, so their
    // plain pointers to it are cleared before the lists let go.
    for (const core::Ref<Component>& c : components_)
        c->owner_ = nullptr;
    for (const core::Ref<SceneObject>& child : children_) {
        child->parent_ = nullptr;
        child->scene_ = nullptr;
    }
    components_.clear();
    children_.clear();
    parent_ = nullptr;
    scene_ = nullptr;
}

} // namespace engine
