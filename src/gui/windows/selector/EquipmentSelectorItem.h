#pragma once
// The selector row of an equipment item for one fitting slot: its level, tier stars,
// an arrow while it can be upgraded, a green mark and border while it is fitted, and
// the kind's key figure (attack power or hit points). Tapping it opens the item's
// window for that slot. All of it follows the item, without a rebuild.
#include "gui/kit/labels/IconedLabel.h"
#include "gui/kit/widgets/indicators/TireStars.h"
#include "gui/kit/widgets/indicators/UpgradeArrow.h"
#include "gui/windows/selector/SelectorItem.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/items/EquipmentKinds.h"

namespace Tarvok::Progress {
class UpgradeAvailability;
}
namespace Tarvok::GUI::Helpers {
class IconedLabel;
class TireStars;
class UpgradeArrow;
} // namespace Tarvok::GUI::Helpers

namespace Tarvok::GUI::Components {

class EquipmentSelectorItem : public SelectorItem {
public:
    ~EquipmentSelectorItem() override;

    Progress::FittingSlotID FittingSlot() const { return fittingSlot_; }
    Progress::ItemEquipment& Equipment() const { return *equipment_; }
    Nimbra::UI::Label& levelValue() const { return *levelValue_; }
    Nimbra::UI::Label& armedLabel() const { return *armedLabel_; }
    Nimbra::UI::Panel& armedBorder() const { return *armedBorder_; }
    Helpers::TireStars& tireStars() const { return *tireStars_; }
    Helpers::UpgradeArrow& upgradableIcon() const { return *upgradableIcon_; }
    Helpers::IconedLabel& valueLabel() const { return *value_; }

protected:
    EquipmentSelectorItem(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item);
    void SetUp() override;
    void BindData() override;
    // The kind's figure and its caption, placed by the kind.
    void CreateValue(const char* valueName, const char* valueStyle, const char* captionName,
                     const char* captionStyle, const char* captionKey, float captionPoints,
                     const char* captionHeight);
    void ShowValue(const std::string& sprite, int value);

private:
    void ProcessSlot(int slot);
    void ProcessTier(Progress::ItemTier tier);

    Progress::FittingSlotID fittingSlot_;
    core::Ref<Progress::ItemEquipment> equipment_;
    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<Nimbra::UI::Label> levelValue_, levelLabel_, armedLabel_, caption_;
    core::Ref<Nimbra::UI::Panel> armedBorder_;
    core::Ref<Helpers::TireStars> tireStars_;
    core::Ref<Helpers::UpgradeArrow> upgradableIcon_;
    core::Ref<Helpers::IconedLabel> value_;
};

class WeaponSelectorItem : public EquipmentSelectorItem {
public:
    WeaponSelectorItem(Progress::FittingSlotID slot, core::Ref<Progress::ItemWeapon> item);

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "weapon_selector"; }
    void UpdateCustomData() override;
};

class ArmorSelectorItem : public EquipmentSelectorItem {
public:
    ArmorSelectorItem(Progress::FittingSlotID slot, core::Ref<Progress::ItemArmor> item);

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "armor_selector"; }
    void UpdateCustomData() override;
};

class AttackDroneBaySelectorItem : public EquipmentSelectorItem {
public:
    AttackDroneBaySelectorItem(Progress::FittingSlotID slot, core::Ref<Progress::ItemAttackDroneBay> item);

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "dron_selector"; }
    void UpdateCustomData() override;
};

} // namespace Tarvok::GUI::Components
