/*
 * Copies a tree in two passes: CopyNode clones objects and components depth first while noting
 * each source and its copy in the map, then Copy remaps the references of all clones.
 */
#include "engine/scene/TreeCopy.h"

#include "engine/scene/SceneObject.h"

#include <vector>

namespace engine {
namespace {

struct Copier {
    ReferenceMap map;
    std::vector<Component*> components;

    core::Ref<SceneObject> CopyNode(const SceneObject& source) {
        core::Ref<SceneObject> copy = SceneObject::CreateDetached(source.Name());
        copy->SetLayer(source.Layer());
        copy->SetActive(source.ActiveSelf());
        copy->SetLocalPosition(source.LocalPosition());
        copy->SetLocalRotation(source.LocalRotation());
        copy->SetLocalScale(source.LocalScale());
        map.Add(source, *copy);
        for (const core::Ref<Component>& c : source.Components()) {
            // Parts no longer alive are neither copied nor entered in the map.
            if (!c->IsAlive()) continue;
            core::Ref<Component> clone = c->Clone();
            map.Add(*c, *clone);
            components.push_back(clone.Get());
            copy->Attach(clone);
        }
        for (const core::Ref<SceneObject>& child : source.Children()) {
            if (!child->IsAlive()) continue;
            CopyNode(*child)->SetParent(copy.Get(), false);
        }
        return copy;
    }
};

} // namespace

core::Ref<SceneObject> TreeCopy::Copy(const SceneObject& source) {
    Copier copier;
    core::Ref<SceneObject> copy = copier.CopyNode(source);
    // Remapping has to wait for the full map: a component on the first child may refer to the
    // second, which is copied later.
    for (Component* c : copier.components)
        c->RemapReferences(copier.map);
    return copy;
}

} // namespace engine
