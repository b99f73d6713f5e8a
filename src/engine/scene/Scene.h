#pragma once
// A loaded scene: a name and the root objects it owns. The scene manager keeps one
// extra scene for the objects that survive single-mode loads.
#include "core/List.h"
#include "core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class Scene : public core::Object {
public:
    Scene(std::string name, bool persistent, double loadedAtSeconds);

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    double LoadedAtSeconds() const { return loadedAtSeconds_; }
    const core::List<core::Ref<SceneObject>>& Roots() const { return roots_; }
    // A slash-separated path whose first name is a root ("Level/Camera").
    SceneObject* Find(std::string_view path) const;
    // Makes the object a root of this scene, taking it from its parent or scene.
    void Add(core::Ref<SceneObject> object);

private:
    friend class SceneObject;
    friend class SceneManager;

    void DropRoot(const SceneObject& root);
    // Destroys every root now, running their hooks.
    void OnRemove() override;

    std::string name_;
    bool persistent_;
    double loadedAtSeconds_;
    core::List<core::Ref<SceneObject>> roots_;
};

} // namespace engine
