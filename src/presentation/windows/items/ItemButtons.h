#pragma once
// The green buttons of the equipment window. The upgrade button shows the star
// price of the next level and takes taps only while an upgrade is possible; the
// reforge button turns an item at its tier's last level into the next tier. Both
// only ask the progress; the window follows what changes.
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/ItemEquipment.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"

namespace Tarvok::Progress {
class UpgradeAvailability;
}
namespace Tarvok::GUI::Helpers {
class IconedLabel;
}

namespace Tarvok::GUI::Components {

class UpgradeButton : public LabelButton {
public:
    explicit UpgradeButton(core::Ref<Progress::ItemEquipment> item);
    ~UpgradeButton() override;
    void UpgradeAction();
    Helpers::IconedLabel& priceLabel() const;

protected:
    void SetUp() override;

private:
    void AvailableChanged(bool available);
    void LevelChanged(int level);

    core::Ref<Progress::ItemEquipment> _item;
    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<Helpers::IconedLabel> _priceLabel;
};

class ReforgeButton : public LabelButton {
public:
    explicit ReforgeButton(core::Ref<Progress::ItemEquipment> item);
    void ReforgeAction();

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemEquipment> _item;
};

} // namespace Tarvok::GUI::Components
