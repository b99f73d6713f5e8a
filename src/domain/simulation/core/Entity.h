#pragma once
// The entity model both sides derive from: an instance id unique in its level, a
// unique id from the level file, children and an activation flag.
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/simulation/core/JsonRead.h"

#include <vector>

namespace Tarvok::Battle::Core {

template <class TEntity>
class Level;

template <class TSelf>
class Entity : public core::Object {
public:
    // An entity of the level file.
    Entity(Level<TSelf>& owner, const Json& data)
        : OwnerLevel(&owner)
        , InstanceID(ReadInt(data, "iid", 0))
        , _initData(data)
        , _instanceHash(ReadInt(data, "uIDobj", 0)) {}
    // An entity made at run time takes the level's next instance id.
    explicit Entity(Level<TSelf>& owner)
        : OwnerLevel(&owner)
        , InstanceID(owner.GetNextEntitiID()) {}
    // An entity the other side reported, with its id.
    Entity(Level<TSelf>& owner, int32_t entityID)
        : OwnerLevel(&owner)
        , InstanceID(static_cast<int16_t>(entityID)) {}

    void Activate() {
        if (Activated) return;
        Activated = true;
        ActivationAction();
    }
    void Deactivate() {
        if (!Activated) return;
        Activated = false;
        DeactivationAction();
    }
    void Start() { CustomStartAction(); }
    void AddChild(const core::Ref<TSelf>& entity) { _children.push_back(entity); }
    const std::vector<core::Ref<TSelf>>& Children() const { return _children; }
    int32_t GetDifficulty() const { return OwnerLevel->Difficulty + DifficultyOffset; }
    void SetUniqueID(int32_t uID) { _instanceHash = uID; }
    int32_t UniqID() const { return _instanceHash; }
    bool IsActivated() const { return Activated; }

    void ApplyModiffications() {
        Json modif = _initData.IsObject() ? _initData.Get("modif") : Json();
        ApplyModifficationsAction(modif.IsObject() ? modif : Json());
        _initData = Json();
    }

    Level<TSelf>* OwnerLevel;
    int32_t InstanceID = 0;
    int32_t DifficultyOffset = 0;

protected:
    virtual void ActivationAction() = 0;
    virtual void DeactivationAction() = 0;
    virtual void CustomStartAction() = 0;
    // The entity's "modif" object, or null when the level file gives none.
    virtual void ApplyModifficationsAction(const Json& data) = 0;

    Json _initData;
    int32_t _instanceHash = 0;
    bool Activated = false;
    std::vector<core::Ref<TSelf>> _children;
};

} // namespace Tarvok::Battle::Core
