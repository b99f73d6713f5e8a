#pragma once
// One of the jet's two booster slots. A timed booster starts its countdown when it
// first enters a slot and is used up when it leaves it or runs out while fitted; a
// one-battle booster stays until the next battle starts.
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/json/JSON_Writer.h"

namespace Tarvok::Progress {

class Fitting;

class BoosterSlot : public core::Object {
public:
    static constexpr const char* JSON_ID = "id";
    static constexpr const char* JSON_BOOSTER = "bst";
    static constexpr const char* JSON_EXPIRE = "expTime";

    BoosterSlot(Fitting& fitting, int index);

    // 1 or 2.
    int Index() const { return index_; }
    Nimbra::Common::IObservableValueProvider<core::Ref<ItemBooster>>& Booster() const {
        return booster_.Get();
    }
    ItemBooster* Item() const { return booster_.Value().Get(); }
    // Fits a booster, or empties the slot with none. A timed booster it replaces is
    // used up; one that has run out already stays in the storage and out of the slot.
    // A booster moved here from the other slot keeps running.
    void SetBooster(core::Ref<ItemBooster> booster);
    // A timed booster whose time has come leaves the slot and the storage.
    void Check(int32_t now);

    // {"id", "bst", "expTime"}: no booster uid for an empty slot, no expiry for a
    // one-battle booster.
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const char* name = nullptr) const;

private:
    friend class Fitting;
    // Takes a booster in at load without starting or checking its countdown.
    void Place(core::Ref<ItemBooster> booster);
    void Detach() { fitting_ = nullptr; }

    Fitting* fitting_;
    int index_;
    OwnedValue<core::Ref<ItemBooster>> booster_;
};

} // namespace Tarvok::Progress
