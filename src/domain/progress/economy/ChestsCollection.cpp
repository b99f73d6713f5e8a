/*
 * Builds the player's crate slots from the configuration once, then starts, loads, saves and ticks
 * them and turns their state into reminders. The slot list gets its content and order in the
 * constructor, and the other methods walk it in that order. Loading fills slots that already
 * exist, matched by slot uid, so the configuration and not the save decides which slots there are.
 */
#include "domain/progress/economy/ChestsCollection.h"

#include "core/json/JsonWriter.h"
#include "core/math/Random.h"
#include "domain/progress/economy/CrateNotifications.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"

namespace Tarvok::Progress {
namespace {
// A reminder delay spread by a fifth either way.
int Spread(int seconds, int spread) {
    // Picks one of two values, nothing in between: 28800 with 5760 gives 23040 or 34560.
    return core::SharedRandom().Value01() >= 0.5f ? seconds + spread : seconds - spread;
}

} // namespace

ChestsCollection::ChestsCollection(GameProgress& progress)
    : ProgressComponent(progress, "crates")
    , config_(progress.Setup().crates) {
    slots_.reserve(config_->SlotPrefabs().size());
    for (const core::Ref<ChestSlotPrefab>& prefab : config_->SlotPrefabs())
        slots_.push_back(prefab->CreateSlot(*this));
}

// Slots may share a crate, since loading rejects only repeated slot uids; the first in
// configuration order then wins.
ChestSlot* ChestsCollection::GetSlotByCrateUid(int32_t crateUid) const {
    for (const core::Ref<ChestSlot>& slot : slots_)
        if (slot->Crate().CrateUid() == crateUid) return slot.Get();
    return nullptr;
}

ChestSlot* ChestsCollection::GetSlotBySlotUid(int32_t slotUid) const {
    for (const core::Ref<ChestSlot>& slot : slots_)
        if (slot->Uid() == slotUid) return slot.Get();
    return nullptr;
}

void ChestsCollection::InitNew() {
    for (const core::Ref<ChestSlot>& slot : slots_)
        slot->InitNew();
}

void ChestsCollection::Parse(const core::Json& map) {
    const core::Json* list = map.Find("slots");
    // Without the list nothing can be restored, so this throws, while a single bad entry below is
    // reported and skipped.
    if (!list || !list->IsArray()) throw std::invalid_argument("the crates section has no slot list");
    for (const core::Json& entry : list->Items()) {
        if (!entry.IsObject()) {
            ReadDamaged("a crate slot is " + Nimbra::DataProcess::Saved::Describe(entry));
            continue;
        }
        ChestSlot* slot = GetSlotBySlotUid(entry.Get("uid").AsInt(0));
        if (!slot) continue;
        // The try covers one entry, so a slot that fails to parse doesn't keep the later ones from
        // loading.
        try {
            slot->ParseCustomJSON(entry);
        } catch (const std::exception& failure) {
            Nimbra::Statistic::MetricsController::LogError(
                "Chests", "ChestSlot error: cannot parse: " + core::WriteJson(entry) + ";\n" + failure.what(),
                "ChestSlot.Parse");
            ReadDamaged(std::string("a crate slot: ") + failure.what());
        }
    }
}

void ChestsCollection::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.BeginArray("slots");
    for (const core::Ref<ChestSlot>& slot : slots_) {
        writer.BeginMap();
        // Parse finds the slot by this uid; the slot adds its own fields to the same map.
        writer.WriteInt("uid", slot->Uid());
        slot->GetCustomJSON(writer);
        writer.EndMap();
    }
    writer.EndArray();
}

void ChestsCollection::Update() {
    // Walks a copy whose references keep the slots alive, so an update that changed the list
    // couldn't break the loop.
    for (const core::Ref<ChestSlot>& slot : std::vector(slots_))
        slot->Update();
}

void ChestsCollection::PushRequest(NotificationRequest& request) {
    bool advertDone = false;
    bool boughtDone = false;
    const int32_t now = Nimbra::FApplication::Time().LocalTime();
    for (const core::Ref<ChestSlot>& slot : slots_) {
        if (advertDone && boughtDone) break;
        // At most one advert slot and one bought slot are reported, the first that qualifies of
        // each.
        if (auto* advert = dynamic_cast<AdsIntervalSlot*>(slot.Get()); advert && !advertDone) {
            advertDone = true;
            if (advert->IsReady().Value())
                request.Add(AdsCrateWaiting(Spread(28800, 5760)));
            else
                request.Add(AdsCrateReady(advert->ReadyTime() - now));
        } else if (auto* bought = dynamic_cast<BuyableSlot*>(slot.Get());
                   bought && !boughtDone && bought->Count().Value() >= 1) {
            boughtDone = true;
            // With a stack of 10, 3 waiting crates ask for the mild reminder after 69120 or 103680
            // seconds, and 10 or more for the stack one. An empty slot doesn't use up the turn.
            if (bought->Count().Value() < bought->StackSize()) {
                request.Add(CratesHaveSome(Spread(86400, 17280)));
            } else {
                request.Add(CratesUnopennedStack(Spread(28800, 5760), bought->StackSize()));
            }
        }
    }
}

} // namespace Tarvok::Progress
