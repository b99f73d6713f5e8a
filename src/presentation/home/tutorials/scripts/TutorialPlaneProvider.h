#pragma once
// The jet of the tutorial battle, the same on every install: the starting plane with
// plain coefficients, 100 hit points and a machine gun well above a new player's.
#include "domain/model/IFittingConfigProvider.h"
#include "domain/simulation/core/PlayerDefinition.h"

namespace Tarvok::Progress {
class ItemRegistry;
}

namespace Tarvok::GUI::Tutorial {

class TutorialPlaneProvider : public Model::IFittingConfigProvider {
public:
    static constexpr int32_t kHitPoints = 100;
    static constexpr const char* kPlaneEntity = "player.plane.falcon";
    static constexpr const char* kGunData = R"({"lvl": 16, "tier": 2})";

    explicit TutorialPlaneProvider(const Progress::ItemRegistry& items)
        : items_(items) {}

    int32_t HitPoints() const override { return kHitPoints; }
    std::vector<Model::EquipmentConfig> GetEqipmentsConfig() const override;
    std::vector<core::Json> GetPerksData() const override { return {}; }
    Battle::Core::PlayerPlaneConfig GetStartPlane() const;

private:
    const Progress::ItemRegistry& items_;
};

} // namespace Tarvok::GUI::Tutorial
