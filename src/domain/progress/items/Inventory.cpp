#include "domain/progress/items/Inventory.h"

#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

Inventory::Inventory(GameProgress& progress)
    : ProgressComponent(progress, "inventory")
    , storage_(progress.Items(), *this)
    , fitting_(progress, storage_, *this) {
    storage_.SetJournal(this);
}

void Inventory::ResourceAdded(const ItemResourse& resource, int delta, std::string_view source) {
    Progress().Stat().LogAddingResources(resource, delta, source);
}

void Inventory::ResourceSpent(const ItemResourse& resource, int delta, std::string_view target) {
    Progress().Stat().LogSpendingResources(resource, delta, target);
}

void Inventory::PlayerCreated() {
    storage_.PrepireItems();
    fitting_.PlayerCreated();
}

void Inventory::InitNew() {
    storage_.InitNew();
    fitting_.InitNew();
}

void Inventory::Parse(const core::Json& map) {
    // The game writes both parts; a save without one of them lost it.
    namespace Saved = Nimbra::DataProcess::Saved;
    const core::Json* storage = Saved::Find(map, STORAGE_KEY);
    const core::Json* fitting = Saved::Find(map, FITTING_KEY);
    if (!storage) throw Nimbra::DataProcess::SavedDataError(std::string("'") + STORAGE_KEY + "' is missing");
    if (!fitting) throw Nimbra::DataProcess::SavedDataError(std::string("'") + FITTING_KEY + "' is missing");
    storage_.Parse(Saved::Object(map, STORAGE_KEY));
    fitting_.Parse(Saved::Object(map, FITTING_KEY), Nimbra::FApplication::Time().ServerTime());
}

void Inventory::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    const std::string storageKey = STORAGE_KEY;
    storage_.GetJSON(writer, &storageKey);
    fitting_.GetJSON(writer, FITTING_KEY);
}

void Inventory::Update() { fitting_.Tick(Nimbra::FApplication::Time().ServerTime()); }

} // namespace Tarvok::Progress
