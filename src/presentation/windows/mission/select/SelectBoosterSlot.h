#pragma once
// One booster slot of the mission window: the fitted booster's card, or an empty
// slot picture. A tap opens the item selector with the stored boosters, less the
// kind fitted in the other slot. It follows the fitting, so a change made anywhere
// shows at once.
#include "presentation/kit/slots/SelectedBoosterItem.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Progress {
class ItemBooster;
}

namespace Tarvok::GUI::Components {

class SelectBoosterSlot : public Nimbra::UI::Chain<SelectBoosterSlot, Nimbra::UI::Rect>,
                          public IInteractable {
public:
    static constexpr const char* kClickSound = "sound/gui/mission_booster";

    // Booster slots 1 and 2 of the fitting: this one, then the other.
    SelectBoosterSlot(int boosterSlot, int anotherSlot);
    ~SelectBoosterSlot() override;

    void TapAction();
    void ProcessItem(Progress::ItemBooster* item);
    void SetItem(Progress::ItemBooster& item);
    void RemoveItem();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    TapController& tapController() const { return *_tapController; }
    Nimbra::UI::TexturedRect& slotEmpty() const { return *_slotEmpty; }
    SelectedBoosterItem* itemUI() const { return _itemUI.Get(); }
    Progress::ItemBooster* selectedItem() const { return _selectedItem.Get(); }

protected:
    void SetUp() override;

private:
    int _boosterSlot, _anotherSlot;
    TapController* _tapController = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> _slotEmpty;
    core::Ref<SelectedBoosterItem> _itemUI;
    core::Ref<Progress::ItemBooster> _selectedItem;
};

} // namespace Tarvok::GUI::Components
