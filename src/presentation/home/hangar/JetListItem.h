#pragma once
// One card of the jet list: the jet's name on a green strip over its picture, a
// dark shade with a padlock while the jet is locked, and the "in combat" caption on
// the active jet's card. A tap hands the card to the list.
#include "domain/progress/hangar/Hangar.h"
#include "presentation/kit/tap/IInteractable.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>

namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Base {

class JetListItem : public Nimbra::UI::Chain<JetListItem, Nimbra::UI::Rect>,
                    public GUI::Components::IInteractable {
public:
    static constexpr float kWidthPoints = 274.0f;
    static constexpr float kHeightPoints = 418.0f;
    static constexpr float kIconScale = 0.9f;

    explicit JetListItem(core::Ref<Progress::ShipSlot> shipSlot);
    ~JetListItem() override;

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    void SetAction(std::function<void(JetListItem&)> action);
    void SetCurrent(bool isCurrent);
    void SlotStateChanged(bool value);
    // The card shows no selection of its own.
    void Select() {}
    void Deselect() {}
    void CreateStars() {}
    void CreateContent() { CreateIcon(); }

    const core::Ref<Progress::ShipSlot> ShipSlot;
    bool IsLocked() const { return static_cast<bool>(slotShadow_); }
    Nimbra::UI::Label* inCombatLabel() const { return inCombatLabel_.Get(); }
    Nimbra::UI::TexturedRect* lockIcon() const { return lockIcon_.Get(); }
    Nimbra::UI::TexturedRect& itemIcon() const { return *itemIcon_; }
    Nimbra::UI::Label& nameLabel() const { return *nameLabel_; }
    GUI::Components::TapController* tapController() const { return tapController_; }

protected:
    void SetUp() override;

private:
    void CreateIcon();

    core::Ref<Nimbra::UI::Panel> back_, shadow_, selectBack_;
    core::Ref<Nimbra::UI::TexturedRect> nameBack_, canvas_, backGlow1_, backGlow2_, itemIcon_;
    core::Ref<Nimbra::UI::Label> nameLabel_, inCombatLabel_;
    core::Ref<Nimbra::UI::TexturedRect> slotShadow_, lockIcon_;
    GUI::Components::TapController* tapController_ = nullptr;
};

} // namespace Tarvok::Emvironments::Base
