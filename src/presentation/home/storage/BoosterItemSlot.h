#pragma once
// The storage tile of a booster; a tap hands the booster to the action.
#include "domain/progress/items/BoosterItems.h"
#include "presentation/home/storage/StorageItemSlot.h"

namespace Tarvok::Emvironments::Base {

class BoosterItemSlot : public Nimbra::UI::Chain<BoosterItemSlot, StorageItemSlot> {
public:
    explicit BoosterItemSlot(core::Ref<Progress::ItemBooster> booster)
        : Chain(booster)
        , booster_(std::move(booster)) {}

    using StorageItemSlot::SetTapAction;
    void SetTapAction(std::function<void(Progress::ItemBooster&)> action);
    Progress::ItemBooster& Booster() const { return *booster_; }

private:
    core::Ref<Progress::ItemBooster> booster_;
};

} // namespace Tarvok::Emvironments::Base
