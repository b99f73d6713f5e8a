#pragma once
// The simulation's entity: built from an entity template (and, for entities of the
// level file, its placement), it owns a tree of objects with their components and
// colliders, runs them while active and tells the level when it is switched on/off.
#include "core/Signal.h"
#include "domain/simulation/core/Entity.h"
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/entities/BackendObject.h"
#include "domain/simulation/entities/EntityKinds.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCollider;
class LevelBackend;

class EntityBack : public Core::Entity<EntityBack> {
public:
    EntityBack(LevelBackend& level, const Json& data);
    EntityBack(LevelBackend& level, std::string templateID);

    // An entity of the level file, with its children and links.
    static core::Ref<EntityBack> Create(LevelBackend& level, const Json& data);
    // An entity made at run time from a template; the caller places, adds and
    // activates it.
    static core::Ref<EntityBack> Create(LevelBackend& level, const std::string& templateID);

    BackendObject* GetObjectByPUID(int32_t puid) const;
    BackComponent* GetComponentByPUID(int32_t puid) const;
    // Negative PUIDs count from the base of components added by the level file.
    BackComponent* GetComponentByRelativePUID(int32_t puid) const;
    template <class T>
    T* GetComponentByPUID(int32_t puid) const {
        return dynamic_cast<T*>(GetComponentByRelativePUID(puid));
    }
    template <class T>
    T* GetComponent() const {
        for (BackComponent* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (BackComponent* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    const std::vector<BackComponent*>& Components() const { return _components; }
    const std::vector<core::Ref<BackendObject>>& AllObjects() const { return _objects; }

    BackendObject* RootObject() const { return _root; }
    core::Vec3 RootPosition() const;
    int32_t MaxComponentPUID() const { return _maxComponentPUID; }
    // Raises the PUID counter and returns the new value.
    int32_t GetNextPUID() { return ++_nextPuid; }
    void SetActivationData(const AutoActivationData& data) { ActivationData = data; }

    void RegisterObject(const core::Ref<BackendObject>& obj);
    void RegisterComponent(BackComponent* component);
    void UnRegisterComponent(BackComponent* component);
    void RegisterCollider(BackCollider* collider);

    void Update();

    LevelBackend* BackLevel;
    std::string PrefabID;
    core::Signal<> OnActivation;
    int32_t Flags = 0;
    core::Vec3 InitPosition{0.0f};
    AutoActivationData ActivationData;
    int32_t _addedComponentBasePuid = 0;
    ShotType EntityType = ShotType::EnemyShot;

protected:
    void ActivationAction() override;
    void DeactivationAction() override;
    void CustomStartAction() override;
    void ApplyModifficationsAction(const Json& data) override;

private:
    void LoadTemplate();
    void ParseCommon(const Json& data);
    void ParseChildrens(const Json& data);
    void ProcessInternalLinks();

    std::vector<core::Ref<BackendObject>> _objects;
    std::vector<BackComponent*> _components;
    std::vector<BackCollider*> _colliders;
    BackendObject* _root = nullptr;
    int32_t _nextPuid = 0;
    int32_t _maxComponentPUID = 0;
};

} // namespace Tarvok::Battle::BackEnd
