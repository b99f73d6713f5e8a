/*
 * Keeps a scene's list of roots and moves whole trees in and out of it. Add and OnRemove tell
 * SceneManager that the tree changed, so it lists the components afresh before its next stage.
 * Path lookup starts from the same list.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, bool persistent, double loadedAtSeconds)
    : name_(std::move(name))
    , persistent_(persistent)
    , loadedAtSeconds_(loadedAtSeconds) {}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // With "Level/Camera" the root is matched on "Level" and then looks up "Camera" itself. The
    // first root of that name decides; a later namesake is not searched.
    for (const core::Ref<SceneObject>& root : roots_)
        if (root->Name() == first)
            return slash == std::string_view::npos ? root.Get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

void Scene::Add(core::Ref<SceneObject> root) {
    if (root->parent_ == nullptr && root->scene_ == this) return;
    // The by-value parameter keeps the object referenced between leaving its old owner and
    // entering roots_.
    root->Unlink();
    roots_.push_back(root);
    SceneManager::TreeChanged();
    root->SetSceneRecursively(this);
    root->RefreshActive();
}

void Scene::DropRoot(const SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const core::Ref<SceneObject>& r) { return r.Get() == &root; });
    if (it != roots_.end()) roots_.erase(it);
}

void Scene::OnRemove() {
    // Taken out first, so that each root leaving does not search thousands of others.
    core::List<core::Ref<SceneObject>> roots;
    roots.swap(roots_);
    for (const core::Ref<SceneObject>& root : roots)
        root->Remove();
    // Whatever the hooks placed here meanwhile goes with the scene.
    roots_.clear();
    SceneManager::TreeChanged();
}

} // namespace engine
