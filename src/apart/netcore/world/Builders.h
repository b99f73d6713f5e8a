/*
 * Callers use the public InstantiateObject, which runs the whole build and calls the protected
 * two-argument overload for the part that differs by kind. The static helpers are there for those
 * overloads to share.
 */
#pragma once
// The builders by object category: the common steps (states, children, placement)
// and each kind's own (colliders, health, scene template, weapons).
#include "apart/netcore/world/LevelBuilderFabric.h"
#include "apart/netcore/world/ObjectData.h"

namespace Tarvok::Core::Battle {

// A new kind overrides only the two-argument overload. It must accept null data, and may return
// null to make the whole build return null.
class ABaseBuilder : public IBaseObjectBuilder {
public:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const core::Json* prefab, const core::Json& record,
                                                       ObjectPool& pool, bool createScene,
                                                       const BuildLinks& links) override;

protected:
    // The record is handed down, never kept: builders are shared and build recursively.
    virtual std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized* data,
                                                               const core::Json& record) = 0;
    // Sets the object's category and update flag as well as its shapes.
    static void AddColliders(ABaseGameObject& object, const Baking::ObjectDataSerialized& data);
    // Appends a weapon; earlier ones stay.
    static void AddWeapon(ABaseGameObject& object, const core::Json& record);
};

// The one kind that also reads the optional SecondaryWeapons.
class PlayerBuilder : public ABaseBuilder {
protected:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized* data,
                                                       const core::Json& record) override;
};

class SimplePlaneBuilder : public ABaseBuilder {
protected:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized* data,
                                                       const core::Json& record) override;
};

// Built like the player, but with a single weapon.
class TurretBuilder : public ABaseBuilder {
protected:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized* data,
                                                       const core::Json& record) override;
};

// Gets no colliders even when the template has some, and keeps an edited clone of the record in
// its component.
class SpawnerBuilder : public ABaseBuilder {
protected:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized*,
                                                       const core::Json&) override;
};

// A bare node that carries children and a placement.
class TransformBuilder : public ABaseBuilder {
protected:
    std::shared_ptr<ABaseGameObject> InstantiateObject(const Baking::ObjectDataSerialized*,
                                                       const core::Json&) override;
};

} // namespace Tarvok::Core::Battle
