#pragma once
// The storage tile of an equipment item: tier stars and a level plate that follow
// the item; a tap hands the item to the action.
#include "domain/progress/items/ItemEquipment.h"
#include "presentation/home/storage/StorageItemSlot.h"
#include "presentation/kit/widgets/indicators/TireStars.h"

namespace Tarvok::Emvironments::Base {

class EquipmentItemSlot : public Nimbra::UI::Chain<EquipmentItemSlot, StorageItemSlot> {
public:
    static constexpr core::Vec4 kLevelColor{0.6824f, 0.6824f, 0.6824f, 1.0f};

    explicit EquipmentItemSlot(core::Ref<Progress::ItemEquipment> equipment);
    ~EquipmentItemSlot() override;

    using StorageItemSlot::SetTapAction;
    void SetTapAction(std::function<void(Progress::ItemEquipment&)> action);
    Progress::ItemEquipment& Equipment() const { return *equipment_; }
    GUI::Helpers::TireStars& tierStars() const { return *tierStars_; }
    Nimbra::UI::Label& levelLabel() const { return *levelLabel_; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemEquipment> equipment_;
    core::Ref<GUI::Helpers::TireStars> tierStars_;
    core::Ref<Nimbra::UI::Label> levelLabel_;
};

} // namespace Tarvok::Emvironments::Base
