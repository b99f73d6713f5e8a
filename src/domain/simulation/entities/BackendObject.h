#pragma once
// A node of an entity's object tree: local and lazily recomputed world transforms
// with the frames of their last change, colliders, components and child objects.
// A child may be the root object of another entity, so the tree spans entities;
// every entity owns its own objects.
#include "core/Math.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/json/Json.h"
#include "core/math/Rotation.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCollider;
class BackComponent;
class EntityBack;

class BackendObject : public core::Object {
public:
    BackendObject(EntityBack& owner, int32_t puid, bool isRoot);

    // Builds an object and its subtree from JSON and registers it with the entity.
    static core::Ref<BackendObject> Create(EntityBack& owner, const core::Json& json, bool isRoot);

    void AddChild(BackendObject* child);
    void AddCollider(const core::Ref<BackCollider>& collider);
    void AddComponent(const core::Ref<BackComponent>& component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.Get())) return t;
        return nullptr;
    }
    const std::vector<core::Ref<BackComponent>>& Components() const { return _components; }
    const std::vector<core::Ref<BackCollider>>& Colliders() const { return _colliders; }
    const std::vector<BackendObject*>& Childrens() const { return _childs; }
    // This object's colliders with the trigger flag, then those of child objects
    // that are not the roots of other entities, depth first.
    void GetAllCollidersInChildren(std::vector<BackCollider*>& target, bool isTrigger) const;

    core::Vec3 WorldPosition();
    core::Quat WorldRotation();
    core::Vec3 LocalToWorldPosition(core::Vec3 p) {
        return WorldPosition() + core::Rotate(WorldRotation(), p);
    }
    core::Vec3 LocalToWorldDirection(core::Vec3 d) { return core::Rotate(WorldRotation(), d); }
    void SetLocalPosition(core::Vec3 p);
    void TranslateLocal(core::Vec3 offset) { SetLocalPosition(LocalPosition + offset); }
    void SetRotation(core::Quat q);
    void Rotate(core::Quat q) { SetRotation(q * LocalRotation); }
    bool IsChangedSince(int32_t frame) const {
        return frame < DurtyPositionFrame || frame < DurtyRotationFrame;
    }
    int32_t DurtyFrame() const {
        return DurtyPositionFrame > DurtyRotationFrame ? DurtyPositionFrame : DurtyRotationFrame;
    }
    void CheckTransform();

    void Start();
    void Activate();
    void Deactivate();
    // Deactivates the object and flags it and its components removed.
    void RemoveObject();

    EntityBack* OwnerEntity;
    bool IsRoot;
    int32_t Puid;
    std::string Name;
    bool Activated = false;
    bool IsObjectRemoved = false;
    BackendObject* Parent = nullptr;
    core::Vec3 LocalPosition{0.0f};
    core::Quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int32_t DurtyPositionFrame = 0;
    int32_t DurtyRotationFrame = 0;

private:
    void ParseChilds(const core::Json& json);
    void ParseColliders(const core::Json& json);
    void ParseComponents(const core::Json& json);
    void MarkPositionDirty(bool own);
    void MarkRotationDirty(bool own);
    int32_t CurrentFrame() const;

    std::vector<core::Ref<BackCollider>> _colliders;
    std::vector<core::Ref<BackComponent>> _components;
    std::vector<BackendObject*> _childs;
    core::Vec3 _worldPosition{0.0f, -1000.0f, 0.0f};
    bool _actualPosition = false;
    core::Quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _actualRotation = false;
};

} // namespace Tarvok::Battle::BackEnd
