/*
 * Places copies of an object tree in the active scene or under a parent. Each Instantiate copies
 * the source through TreeCopy and ends in Place; the version with a position sets the transform
 * while the copy is still detached.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/TreeCopy.h"

namespace engine {
namespace {

core::Ref<SceneObject> Place(core::Ref<SceneObject> copy, SceneObject* parent) {
    if (parent)
        copy->SetParent(parent, false);
    else
        SceneManager::Get().ActiveScene().Add(copy);
    return copy;
}

} // namespace

Template::Template(core::Ref<SceneObject> root)
    : root_(std::move(root)) {}

core::Ref<Template> Template::FromObject(core::Ref<SceneObject> root) {
    // A tree already in a scene or under a parent is copied, so the template never shares its
    // objects with that tree.
    if (root->GetScene() || root->Parent()) root = TreeCopy::Copy(*root);
    return core::Make<Template>(std::move(root));
}

core::Ref<SceneObject> Instantiate(const Template& source, SceneObject* parent) {
    return Instantiate(source.Root(), parent);
}

core::Ref<SceneObject> Instantiate(const SceneObject& source, SceneObject* parent) {
    return Place(TreeCopy::Copy(source), parent);
}

core::Ref<SceneObject> Instantiate(const Template& source, const core::Vec3& position,
                                   const core::Quat& rotation, SceneObject* parent) {
    core::Ref<SceneObject> copy = TreeCopy::Copy(source.Root());
    if (parent) {
        // Place keeps local values, so the world pose is converted to the parent's space first:
        // under a parent yawed 30 degrees, a wanted yaw of 90 becomes a local 60.
        copy->SetLocalPosition(parent->InverseTransformPoint(position));
        copy->SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
    } else {
        copy->SetLocalPosition(position);
        copy->SetLocalRotation(rotation);
    }
    return Place(copy, parent);
}

} // namespace engine
