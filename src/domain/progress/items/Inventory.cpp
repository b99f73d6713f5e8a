/*
 * Ties the storage and the fitting into one saved section and passes the life-cycle calls on to
 * them, the storage first because the fitting refers to items stored there. It also acts as the
 * storage's journal, forwarding gains and spendings to the statistics. Loading is strict unless a
 * rescue is active, in which case a damaged fitting is replaced and the storage kept.
 */
#include "domain/progress/items/Inventory.h"

#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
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

// The storage is parsed first and outside the try block, so an exception from it reaches the
// caller even during a rescue.
void Inventory::Parse(const core::Json& map) {
    // The game writes both parts; a save without one of them lost it.
    namespace Saved = Nimbra::DataProcess::Saved;
    using Nimbra::DataProcess::SavedDataError;
    const int32_t now = Nimbra::FApplication::Time().ServerTime();
    if (!Saved::Find(map, STORAGE_KEY)) throw SavedDataError(std::string("'") + STORAGE_KEY + "' is missing");
    storage_.Parse(Saved::Object(map, STORAGE_KEY));
    const auto parseFitting = [&] {
        if (!Saved::Find(map, FITTING_KEY))
            throw SavedDataError(std::string("'") + FITTING_KEY + "' is missing");
        fitting_.Parse(Saved::Object(map, FITTING_KEY), now);
    };
    // Without an active rescue, an exception from the fitting passes to the caller and the load
    // fails as a whole.
    const Saved::Rescue* rescue = Saved::Rescue::Current();
    if (!rescue || !rescue->Rescues()) {
        parseFitting();
        return;
    }
    // Read from a file no copy of which reads whole: the fitting only says where stored
    // items sit, so a damaged fitting starts new and every stored item stays.
    try {
        // Lives only inside the try block: it is destroyed before the handler runs, so the report
        // and InitNew below happen outside its effect.
        const Saved::NoRescue strict;
        parseFitting();
    } catch (const std::exception& damage) {
        rescue->Damaged(std::string("the fitting starts new: ") + damage.what());
        fitting_.InitNew();
    }
}

void Inventory::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    // GetJSON takes a pointer to the name, so the string needs a variable that outlives the call.
    // Both keys must be written, since Parse refuses a section lacking either.
    const std::string storageKey = STORAGE_KEY;
    storage_.GetJSON(writer, &storageKey);
    fitting_.GetJSON(writer, FITTING_KEY);
}

void Inventory::Update() { fitting_.Tick(Nimbra::FApplication::Time().ServerTime()); }

} // namespace Tarvok::Progress
