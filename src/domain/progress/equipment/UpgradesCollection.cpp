/*
 * Creates the four records once and shares them between the typed accessors and the list that is
 * walked when saving.
 */
#include "domain/progress/equipment/UpgradesCollection.h"

namespace Tarvok::Progress {

UpgradesCollection::UpgradesCollection(GameProgress& progress)
    : ProgressComponent(progress, "upgrades")
    , armor_(core::Make<Tarvok::Progress::Armor>())
    , mainGun_(core::Make<Tarvok::Progress::MainGun>())
    , secondaryGun_(core::Make<Tarvok::Progress::SecondarGun>())
    , missileLauncher_(core::Make<Tarvok::Progress::MisssileLauncher>()) {
    // The list holds the same objects as the typed members, and its order is the order of the
    // saved array: ids 4, 1, 2, 3.
    _upgrades = {armor_, mainGun_, secondaryGun_, missileLauncher_};
}

void UpgradesCollection::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.BeginArray("list");
    for (const core::Ref<Upgrade>& upgrade : _upgrades) {
        writer.BeginMap();
        writer.WriteInt("i", static_cast<int>(upgrade->UpgradeID()));
        writer.WriteInt("l", upgrade->Level());
        writer.WriteInt("s", upgrade->Stage());
        writer.EndMap();
    }
    writer.EndArray();
}

} // namespace Tarvok::Progress
