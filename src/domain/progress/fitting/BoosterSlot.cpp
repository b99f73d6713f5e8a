#include "domain/progress/fitting/BoosterSlot.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Storage.h"
#include "framework/FApplication.h"

namespace Tarvok::Progress {

BoosterSlot::BoosterSlot(Fitting& fitting, int index)
    : fitting_(&fitting)
    , index_(index)
    , booster_("Booster." + std::to_string(index)) {}

void BoosterSlot::Place(core::Ref<ItemBooster> booster) {
    if (ItemBooster* old = Item(); old && old->FittedSlot() == Fitting::kFirstBoosterSlot + index_ - 1)
        old->SetSlot(0);
    if (booster) booster->SetSlot(Fitting::kFirstBoosterSlot + index_ - 1);
    if (booster || Item()) booster_.Set(booster);
}

void BoosterSlot::SetBooster(core::Ref<ItemBooster> booster) {
    if (!fitting_) return;
    // Fitting the booster already here again must not use it up.
    if (booster && booster == booster_.Value()) return;
    if (core::Ref<ItemBooster> old = booster_.Value()) {
        // Out of the storage before the mark goes: lists that follow the mark read the
        // storage again.
        if (!old->IsUnmontable()) fitting_->Storage().RemoveBooster(*old);
        Place(nullptr);
    }
    if (!booster) return;
    // A booster moved here from the other slot runs on.
    fitting_->Release(*booster, *this);
    if (!booster->IsUnmontable()) {
        const int32_t now = Nimbra::FApplication::Time().ServerTime();
        if (booster->ExpierTime == 0)
            booster->ExpierTime = now + static_cast<TemporalBooster&>(*booster).Duration();
        if (booster->ExpierTime <= now) return;
    }
    Place(std::move(booster));
}

void BoosterSlot::Check(int32_t now) {
    ItemBooster* booster = Item();
    if (booster && !booster->IsUnmontable() && booster->ExpierTime <= now) SetBooster(nullptr);
}

void BoosterSlot::Write(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    if (name) {
        writer.BeginMap(name);
    } else {
        writer.BeginMap();
    }
    writer.WriteInt(JSON_ID, index_);
    if (ItemBooster* booster = Item()) {
        writer.WriteInt(JSON_BOOSTER, booster->Uid());
        if (booster->ExpierTime != 0) writer.WriteInt(JSON_EXPIRE, booster->ExpierTime);
    }
    writer.EndMap();
}

} // namespace Tarvok::Progress
