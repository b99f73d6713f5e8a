#pragma once
// The "upgrades" section: one upgrade record per kind of equipment, armour first,
// then the main gun, the secondary gun and the missile launcher. It writes
// {"list": [{"i": id, "l": level, "s": stage}, ...]} and starts and reads as it
// was made, so a saved list changes nothing. The profile's document does not hold
// it: equipment levels live with the items themselves.
#include "domain/progress/equipment/Upgrade.h"
#include "domain/progress/root/ProgressComponent.h"

#include <vector>

namespace Tarvok::Progress {

class UpgradesCollection final : public ProgressComponent {
public:
    explicit UpgradesCollection(GameProgress& progress);

    const std::vector<core::Ref<Upgrade>>& UpgradesList() const { return _upgrades; }
    Tarvok::Progress::Armor& Armor() const { return *armor_; }
    Tarvok::Progress::MainGun& MainGun() const { return *mainGun_; }
    Tarvok::Progress::SecondarGun& SecondaryGun() const { return *secondaryGun_; }
    Tarvok::Progress::MisssileLauncher& MisssileLauncher() const { return *missileLauncher_; }

    void Parse(const core::Json&) override {}
    void InitNew() override {}
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::UpgradesCollection"; }

private:
    core::Ref<Tarvok::Progress::Armor> armor_;
    core::Ref<Tarvok::Progress::MainGun> mainGun_;
    core::Ref<Tarvok::Progress::SecondarGun> secondaryGun_;
    core::Ref<Tarvok::Progress::MisssileLauncher> missileLauncher_;
    std::vector<core::Ref<Upgrade>> _upgrades;
};

} // namespace Tarvok::Progress
