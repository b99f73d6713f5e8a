#pragma once
// The selector row of an equipment item for one fitting slot: its level, tier stars,
// an arrow while it can be upgraded, a green mark and border while it is fitted, and
// the kind's key figure (attack power or hit points). Tapping it opens the item's
// window for that slot. All of it follows the item, without a rebuild.
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"
#include "presentation/windows/selector/SelectorItem.h"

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

    Progress::FittingSlotID FittingSlot() const { return _fittingSlot; }
    Progress::ItemEquipment& Equipment() const { return *_equipment; }
    Nimbra::UI::Label& levelValue() const { return *_levelValue; }
    Nimbra::UI::Label& armedLabel() const { return *_armedLabel; }
    Nimbra::UI::Panel& armedBorder() const { return *_armedBorder; }
    Helpers::TireStars& tireStars() const { return *_tireStars; }
    Helpers::UpgradeArrow& upgradableIcon() const { return *_upgradableIcon; }
    Helpers::IconedLabel& valueLabel() const { return *value_; }

protected:
    EquipmentSelectorItem(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item);
    void SetUp() override;
    void BindData() override;
    // The kind's figure and its caption, placed by the kind.
    void CreateValue(const char* valueName, const char* valueStyle, const char* captionName,
                     const char* captionStyle, const char* captionKey, float captionPoints);
    void ShowValue(const std::string& sprite, int value);

private:
    void ProcessSlot(int slot);
    void ProcessUpgradeAvailable(bool available);
    void ProcessTier(Progress::ItemTier tier);

    Progress::FittingSlotID _fittingSlot;
    core::Ref<Progress::ItemEquipment> _equipment;
    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<Nimbra::UI::Label> _levelValue, levelLabel_, _armedLabel, caption_;
    core::Ref<Nimbra::UI::Panel> _armedBorder;
    core::Ref<Helpers::TireStars> _tireStars;
    core::Ref<Helpers::UpgradeArrow> _upgradableIcon;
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
