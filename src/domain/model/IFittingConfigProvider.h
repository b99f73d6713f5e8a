#pragma once
// What the battle asks of a jet's fitting: its hit points, the equipment it carries
// and the perk data of its items and boosters.
#include "core/json/Json.h"
#include "domain/model/EquipmentConfig.h"

#include <cstdint>
#include <vector>

namespace Tarvok::Model {

class IFittingConfigProvider {
public:
    virtual ~IFittingConfigProvider() = default;
    virtual int32_t HitPoints() const = 0;
    virtual std::vector<EquipmentConfig> GetEqipmentsConfig() const = 0;
    virtual std::vector<core::Json> GetPerksData() const = 0;
};

} // namespace Tarvok::Model
