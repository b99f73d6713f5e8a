#pragma once
// A crate slot's card in the crates tab's strip: the slot's card picture in a thin
// border over a soft shadow. A tap picks the slot; the picked card wears a bright
// border that fades in and out.
#include "presentation/kit/tap/IInteractable.h"
#include "ui/drawables/Panel.h"

#include <functional>

namespace Tarvok::Progress {
class Chest;
class ChestSlot;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Components {
class CrateSlotContent;
class TapController;
} // namespace Tarvok::GUI::Components

namespace Tarvok::Emvironments::Base {

class CrateSlotUI : public Nimbra::UI::Chain<CrateSlotUI, Nimbra::UI::Border>,
                    public GUI::Components::IInteractable {
public:
    static constexpr float kSelectSeconds = 0.2f;

    // The card of a slot's kind; none for a kind the tab does not show.
    static core::Ref<CrateSlotUI> Create(Progress::ChestSlot& slot);

    explicit CrateSlotUI(Progress::ChestSlot& slot);
    ~CrateSlotUI() override;

    void SetTapAction(std::function<void()> action);
    void Select();
    void Deselect();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::ChestSlot& Slot() const { return *_slot.Get(); }
    Progress::Chest& Crate() const;
    GUI::Components::CrateSlotContent& ContentHolder() const { return *_contentHolder.Get(); }
    GUI::Components::TapController& tapController() const { return *_tapController; }
    // Made on the first selection.
    Nimbra::UI::Border* selectBorder() const { return _selectBorder.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ChestSlot> _slot;
    core::Ref<GUI::Components::CrateSlotContent> _contentHolder;
    core::Ref<Nimbra::UI::Panel> _shadow;
    core::Ref<Nimbra::UI::Border> _selectBorder;
    GUI::Components::TapController* _tapController = nullptr;
};

} // namespace Tarvok::Emvironments::Base
