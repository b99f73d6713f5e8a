/*
 * Builds one slot per plane of the collection, restores the opened flags and the active plane from
 * the save, and writes both back by uid. The active slot is set in the constructor and is never
 * null; InitNew, Parse and SetActiveSlot replace it with another slot. Opening the first plane is
 * queued for after the update, while OpenShip opens a plane at once and marks the section dirty.
 */
#include "domain/progress/hangar/Hangar.h"

#include "core/Log.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"

namespace Tarvok::Progress {

Battle::Core::PlayerPlaneConfig ShipSlot::CreateConfig() const {
    Battle::Core::PlayerPlaneConfig config;
    config.EntityID = ship_->EntityID;
    config.Characteristics = ship_->Characteristics;
    return config;
}

void ShipSlot::Open(std::string_view source, std::vector<Nimbra::Statistic::CustomEventParam> common) {
    if (!source.empty()) {
        common.emplace_back("OpenSource", std::string(source));
        Nimbra::Statistic::MetricsController::LogCustomEvent("PlaneUnlocked", std::move(common));
    }
    opened_.Set(true);
}

void ShipSlot::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt(JSON_UID, ship_->Uid);
    writer.WriteInt(JSON_STATE, opened_.Value() ? 1 : 0);
    writer.EndMap();
}

void ShipSlot::Parse(const core::Json& map) {
    // The empty source keeps a load from logging PlaneUnlocked; state 0 leaves the flag as it is.
    if (Nimbra::DataProcess::Saved::AnyInt(map, JSON_STATE) > 0) Open({});
}

Hangar::Hangar(GameProgress& progress)
    : ProgressComponent(progress, "hangar") {
    for (const core::Ref<ShipPrefab>& ship : progress.Ships().ShipPrefabs())
        slots_.push_back(core::Make<ShipSlot>(ship));
    // front() needs at least one plane, which ShipCollectionPrefab::FromJson insists on.
    active_.Set(slots_.front());
    QueueBasePlaneOpening();
}

void Hangar::QueueBasePlaneOpening() {
    core::Ref<ShipSlot> first = slots_.front();
    // The callback holds the slot itself and not the hangar, so it does not depend on the hangar
    // still existing when it runs.
    Nimbra::FApplication::AfterUpdate().Add([first] { first->Open({}); }, "BasePlaneSlotOpenning");
}

void Hangar::InitNew() { active_.Set(slots_.front()); }

void Hangar::Parse(const core::Json& map) {
    const core::Json* slots = map.Find(JSON_SLOTS_STATE);
    // Without a slot list the error leaves Parse, unlike a damaged entry below, which is noted and
    // skipped.
    if (!slots || !slots->IsArray()) throw std::invalid_argument("the hangar has no slot list");
    // A slot entry that does not read is damage, and its plane stays as it was.
    for (const core::Json& entry : slots->Items()) {
        try {
            const Nimbra::DataProcess::Saved::NoRescue whole;
            if (!entry.IsObject())
                Nimbra::DataProcess::Saved::Fail(JSON_SLOTS_STATE, entry, "a list of objects");
            if (ShipSlot* slot = GetSlotByUid(Nimbra::DataProcess::Saved::AnyInt(entry, ShipSlot::JSON_UID)))
                slot->Parse(entry);
        } catch (const Nimbra::DataProcess::SavedDataError& failure) {
            ReadDamaged(std::string("a plane slot: ") + failure.what());
        }
    }
    ShipSlot* active = GetSlotByUid(Nimbra::DataProcess::Saved::AnyInt(map, JSON_ACTIVE_SLOT));
    QueueBasePlaneOpening();
    // If the saved uid matches no plane, say 7 with planes 1 and 2, the first one becomes active.
    active_.Set(active ? core::Ref<ShipSlot>(active) : slots_.front());
}

void Hangar::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_ACTIVE_SLOT, active_.Value()->Ship().Uid);
    writer.BeginArray(JSON_SLOTS_STATE);
    for (const core::Ref<ShipSlot>& slot : slots_)
        slot->GetJSON(writer);
    writer.EndArray();
}

void Hangar::SetActiveSlot(const core::Ref<ShipSlot>& slot) {
    // SaveCustomData dereferences the active slot, so null must not get in.
    if (!slot) return;
    // Every change of the plane that goes into battle shows in the log.
    core::Log::Warning("Check it!");
    active_.Set(slot);
    MarkAsDirty();
}

void Hangar::OpenShip(int uid, std::string_view source) {
    ShipSlot* slot = GetSlotByUid(uid);
    if (!slot) {
        core::Log::Error("Ship slot not found: {}", uid);
        return;
    }
    // The common parameters are gathered only for a call with a source, as Open logs nothing
    // without one.
    slot->Open(source, source.empty() ? EventParams{} : Progress().CommonEventParams());
    MarkAsDirty();
}

ShipSlot* Hangar::GetSlotByUid(int uid) const {
    for (const core::Ref<ShipSlot>& slot : slots_)
        if (slot->Ship().Uid == uid) return slot.Get();
    return nullptr;
}

} // namespace Tarvok::Progress
