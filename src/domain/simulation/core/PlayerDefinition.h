#pragma once
// What the simulation needs of one player: the plane to fly with its coefficients,
// the hit points, the fitted equipment and the perk data of items and boosters.
#include "core/json/Json.h"
#include "domain/model/EquipmentConfig.h"
#include "domain/model/IFittingConfigProvider.h"
#include "domain/model/ShipCharacteristics.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::Core {

struct PlayerPlaneConfig {
    std::string EntityID;
    core::Json Perks;
    Model::ShipCharacteristics Characteristics;
};

class PlayerDefinition_New {
public:
    PlayerDefinition_New() = default;
    PlayerDefinition_New(PlayerPlaneConfig planeConfig, const Model::IFittingConfigProvider& playerFit)
        : PlaneData(std::move(planeConfig))
        , hitPoints(playerFit.HitPoints())
        , EquipmentConfigs(playerFit.GetEqipmentsConfig())
        , BoostersData(playerFit.GetPerksData()) {}

    PlayerPlaneConfig PlaneData;
    int32_t hitPoints = 0;
    std::vector<Model::EquipmentConfig> EquipmentConfigs;
    std::vector<core::Json> BoostersData;
};

} // namespace Tarvok::Battle::Core
