#pragma once
// A prefab: a tree of objects with their components, kept outside every scene so
// none of its hooks run. Instantiate copies it into a scene; references inside the
// tree point into the copy, references to anything else stay shared.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace engine {

class Template : public Asset {
public:
    // Takes a detached tree; an object in a scene is copied instead.
    static core::Ref<Template> FromObject(core::Ref<SceneObject> root);

    SceneObject& Root() const { return *root_; }

    explicit Template(core::Ref<SceneObject> root);

private:
    core::Ref<SceneObject> root_;
};

// Copies into the active scene, or under parent keeping the copy's local values.
// Awake and OnEnable of the copy run before it returns.
core::Ref<SceneObject> Instantiate(const Template& source, SceneObject* parent = nullptr);
core::Ref<SceneObject> Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
// The same, placed at a world position and rotation.
core::Ref<SceneObject> Instantiate(const Template& source, const core::Vec3& position,
                                   const core::Quat& rotation, SceneObject* parent = nullptr);

} // namespace engine
