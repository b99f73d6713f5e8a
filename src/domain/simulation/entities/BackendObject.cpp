/*
 * Builds an entity's object tree from JSON and keeps its transforms, parts and activation in step.
 * Create works depth first: children, then colliders, then components, each registered in the
 * owning entity's flat lists. The entity's list holds the references to the objects, while parents
 * store raw child pointers. World transforms are cached, cleared down the tree by the setters and
 * recomputed on demand. Activation reaches one object's own components, while deactivation also
 * runs down the children and from a root to its entity.
 */
#include "domain/simulation/entities/BackendObject.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/BackCollider.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/entities/EntityBack.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

BackendObject::BackendObject(EntityBack& owner, int32_t puid, bool isRoot)
    : OwnerEntity(&owner)
    , IsRoot(isRoot)
    , Puid(puid) {}

core::Ref<BackendObject> BackendObject::Create(EntityBack& owner, const core::Json& json, bool isRoot) {
    auto obj = core::Make<BackendObject>(owner, Core::ReadInt(json, "puid", 0), isRoot);
    obj->Name = Core::ReadString(json, "name");
    obj->LocalPosition = Core::ReadVec3(json, "pos");
    obj->LocalRotation = core::Euler(Core::ReadVec3(json, "rot"));
    obj->ParseChilds(json);
    obj->ParseColliders(json);
    obj->ParseComponents(json);
    // After the children, so the entity lists every object after its descendants.
    owner.RegisterObject(obj);
    return obj;
}

void BackendObject::ParseChilds(const core::Json& json) {
    core::Json childs = json.Get("childs");
    for (size_t i = 0; i < childs.Size(); ++i) {
        // The local reference ends with each pass; the child lives on because Create has already
        // registered it with the entity.
        auto child = Create(*OwnerEntity, childs.At(i), false);
        AddChild(child.Get());
    }
}

void BackendObject::ParseColliders(const core::Json& json) {
    core::Json colliders = json.Get("colliders");
    for (size_t i = 0; i < colliders.Size(); ++i) {
        try {
            AddCollider(BackCollider::Parse(colliders.At(i)));
        } catch (const std::exception& e) {
            // The index and PUID are added here because the inner error knows neither. Nested
            // objects are not wrapped again by their parents, so the text names just the object
            // that holds the bad element, such as "object 3 colliders[1]: ...".
            throw Core::LoadError(fmt::format("object {} colliders[{}]: {}", Puid, i, e.what()));
        }
    }
}

void BackendObject::ParseComponents(const core::Json& json) {
    core::Json comps = Core::RequiredArray(json, "comp");
    for (size_t i = 0; i < comps.Size(); ++i) {
        try {
            AddComponent(BackComponent::Parse(comps.At(i)));
        } catch (const std::exception& e) {
            throw Core::LoadError(fmt::format("object {} comp[{}]: {}", Puid, i, e.what()));
        }
    }
}

int32_t BackendObject::CurrentFrame() const { return OwnerEntity->BackLevel->CurrentFrame; }

void BackendObject::AddChild(BackendObject* child) {
    if (!_childs.capacity()) _childs.reserve(10);
    _childs.push_back(child);
    child->Parent = this;
    // Anything cached before the attachment was computed without this parent, so both caches must
    // be dropped.
    child->MarkPositionDirty(true);
    child->MarkRotationDirty(true);
}

void BackendObject::AddCollider(const core::Ref<BackCollider>& collider) {
    collider->SetOwner(this);
    _colliders.push_back(collider);
    OwnerEntity->RegisterCollider(collider.Get());
}

void BackendObject::AddComponent(const core::Ref<BackComponent>& component) {
    component->SetOwner(this);
    _components.push_back(component);
    OwnerEntity->RegisterComponent(component.Get());
    // Brings a late component in line with its object: on an active object it is told so at once,
    // while during loading Activated is still false and it waits for Activate. The owner must be
    // set before this call.
    component->SetOwnerActivated(Activated);
}

void BackendObject::GetAllCollidersInChildren(std::vector<BackCollider*>& target, bool isTrigger) const {
    for (const auto& c : _colliders)
        if (c->IsTrigger == isTrigger) target.push_back(c.Get());
    for (BackendObject* child : _childs)
        if (!child->IsRoot) child->GetAllCollidersInChildren(target, isTrigger);
}

core::Quat BackendObject::WorldRotation() {
    if (!_actualRotation) {
        // The parent's turn goes on the left, so LocalRotation is applied first, in the parent's
        // space. Asking the parent refreshes its cache too, up to the nearest ancestor that is
        // still current.
        _worldRotation = Parent ? Parent->WorldRotation() * LocalRotation : LocalRotation;
        _actualRotation = true;
    }
    return _worldRotation;
}

core::Vec3 BackendObject::WorldPosition() {
    if (!_actualPosition) {
        // The offset is turned by the parent before it is added. With a parent at (10, 0, 0)
        // turned 180 degrees about Y, a LocalPosition of (1, 0, 0) gives (9, 0, 0).
        _worldPosition = Parent
                             ? Parent->WorldPosition() + core::Rotate(Parent->WorldRotation(), LocalPosition)
                             : LocalPosition;
        _actualPosition = true;
    }
    return _worldPosition;
}

void BackendObject::MarkPositionDirty(bool own) {
    // The frame is stamped just on the object that was changed itself. Descendants lose their
    // caches but keep their frames, so IsChangedSince on a child does not report a move of its
    // parent.
    if (own) DurtyPositionFrame = CurrentFrame();
    _actualPosition = false;
    for (BackendObject* child : _childs) {
        child->MarkPositionDirty(false);
        child->MarkRotationDirty(false);
    }
}

void BackendObject::MarkRotationDirty(bool own) {
    if (own) DurtyRotationFrame = CurrentFrame();
    _actualRotation = false;
    _actualPosition = false;
    for (BackendObject* child : _childs) {
        child->MarkPositionDirty(false);
        child->MarkRotationDirty(false);
    }
}

void BackendObject::SetLocalPosition(core::Vec3 p) {
    LocalPosition = p;
    MarkPositionDirty(true);
}

void BackendObject::SetRotation(core::Quat q) {
    LocalRotation = q;
    MarkRotationDirty(true);
}

void BackendObject::CheckTransform() {
    WorldRotation();
    WorldPosition();
}

void BackendObject::Start() {
    // Components added while starting start with their own entity.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        _components[i]->Start();
}

void BackendObject::Activate() {
    if (IsObjectRemoved) throw std::logic_error("try activate removed object");
    // Set before the loop, so a component that an activation action adds to this object is
    // activated by AddComponent as well. The loops here go by index because such an addition may
    // reallocate the vector.
    Activated = true;
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->SetOwnerActivated(true);
}

void BackendObject::Deactivate() {
    Activated = false;
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->SetOwnerActivated(false);
    // Children include roots of other entities, so switching off an object also switches off the
    // entities attached below it. Activate has no such step; EntityBack::ActivationAction goes
    // through the entity's own objects instead.
    for (size_t i = 0; i < _childs.size(); ++i)
        _childs[i]->Deactivate();
    if (IsRoot) OwnerEntity->Deactivate();
}

void BackendObject::RemoveObject() {
    if (IsObjectRemoved) throw std::logic_error("try remove already removed object");
    // Deactivation comes first, so components get their deactivation before they are flagged
    // removed. Afterwards Activate and a second RemoveObject throw. Children are deactivated but
    // not flagged.
    Deactivate();
    IsObjectRemoved = true;
    for (auto& c : _components)
        c->Remove();
}

} // namespace Tarvok::Battle::BackEnd
