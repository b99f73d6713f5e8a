/*
 * Separates weapons from the manager that serves them: the two callback types mirror ActivateShot
 * and FindTarget, so a weapon can hold bound calls without knowing the manager.
 */
#pragma once
// What weapons need of a core's shots manager: shot kinds, firing and targets.
#include "core/Math.h"
#include "core/json/Json.h"

#include <functional>
#include <memory>

namespace Tarvok::Core::Battle {

// Declared only, since references and shared pointers suffice here; Components.h includes this
// header and defines WeaponComponent itself.
class ABaseGameObject;
class WeaponComponent;

using ShotCallBack = std::function<std::shared_ptr<ABaseGameObject>(int& shotID, core::Vec3 position,
                                                                    float angle, WeaponComponent& owner)>;
using FindObjCallback =
    std::function<std::shared_ptr<ABaseGameObject>(ABaseGameObject& point, uint8_t category)>;

class IShotManager {
public:
    virtual ~IShotManager() = default;
    virtual void AddShotPrefab(const core::Json& shotDataItem) = 0;
    // The id is passed by reference, so an implementation can change the caller's variable.
    virtual std::shared_ptr<ABaseGameObject> ActivateShot(int& shotID, core::Vec3 position, float angle,
                                                          WeaponComponent& owner) = 0;
    virtual std::shared_ptr<ABaseGameObject> FindTarget(ABaseGameObject& point, uint8_t category) = 0;
};

} // namespace Tarvok::Core::Battle
