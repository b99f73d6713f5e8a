/*
 * Ties the player's item storage and the jet's fitting into one saved progress component.
 * Creation, reset, loading and saving go to the storage first and then to the fitting, which is
 * built on that storage. Resource changes are passed on to the statistics.
 */
#include "progress/items/Inventory.h"

#include "framework/FApplication.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

Inventory::Inventory(GameProgress& progress)
    : ProgressComponent(progress, "inventory")
    , storage_(progress.Items(), *this)
    , fitting_(progress, storage_, *this) {
    // The inventory is itself the journal, so resource changes in the storage come back to
    // ResourceAdded and ResourceSpent.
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

// Each section falls back alone: a missing or non-object storage starts new while a valid fitting
// still loads.
void Inventory::Parse(const core::Json& map) {
    const core::Json* storage = map.Find(STORAGE_KEY);
    if (storage && storage->IsObject()) {
        storage_.Parse(*storage);
    } else {
        storage_.InitNew();
    }
    const core::Json* fitting = map.Find(FITTING_KEY);
    if (fitting && fitting->IsObject()) {
        fitting_.Parse(*fitting, Nimbra::FApplication::Time().ServerTime());
    } else {
        fitting_.InitNew();
    }
}

void Inventory::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    const std::string storageKey = STORAGE_KEY;
    storage_.GetJSON(writer, &storageKey);
    fitting_.GetJSON(writer, FITTING_KEY);
}

void Inventory::Update() { fitting_.Tick(Nimbra::FApplication::Time().ServerTime()); }

} // namespace Tarvok::Progress
