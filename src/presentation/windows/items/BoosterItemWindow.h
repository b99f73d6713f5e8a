#pragma once
// The window of one booster seen from one of the jet's booster slots: the frame with
// the slot kind as title, how long the booster lasts and its effect, and one button
// that puts it into the slot or takes it out. A running timed booster cannot be
// taken out: the window shows its remaining time instead and closes when it ends.
#include "domain/progress/items/BoosterItems.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/items/NewItemWindow.h"
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"

namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::GUI::Components {

class LabelButton;
class NewBoosterCharacteristicBlock;

class BoosterItemWindow : public NewItemWindow {
public:
    // Booster slot 1 or 2.
    BoosterItemWindow(int slot, core::Ref<Progress::ItemBooster> item);
    ~BoosterItemWindow() override;

    int ItemScopeWidth() const override { return 1250; }
    int ItemScopeHeight() const override { return 550; }

    void ActivateBooster();
    void DeactivateBooster();

    LabelButton& installDisarmButton() const { return *_installDisarmButton; }
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }
    NewBoosterCharacteristicBlock& parametrsBlock() const { return *parametrsBlock_; }

protected:
    void SetUp() override;

private:
    void ChangeSlotBooster(Progress::ItemBooster* fitted);

    int _slot;
    core::Ref<Progress::ItemBooster> _booster;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
    core::Ref<LabelButton> _installDisarmButton;
    core::Ref<NewBoosterCharacteristicBlock> parametrsBlock_;
};

} // namespace Tarvok::GUI::Components
