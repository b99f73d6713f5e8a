#pragma once
// A tutorial that walks the player from the map to one item of the hangar: the
// hangar button, a slot of the equipment tab, a row of the item selector and a button
// of the item's window. Each kind says when it guides and what each step points at;
// any other screen drops the current highlight.
#include "presentation/home/tutorials/scripts/NavigationScript.h"

namespace Tarvok::Emvironments::Base {
class EquipmentSubSection;
}
namespace Tarvok::GUI::Components {
class EquipmentItemWindow;
class ItemSelector;
} // namespace Tarvok::GUI::Components

namespace Tarvok::GUI::Tutorial {

class HangarGuideScript : public NavigationScript {
public:
    using NavigationScript::NavigationScript;

    void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e) final;
    void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e) final;

protected:
    // Whether the steps run at all for this view.
    virtual bool Guiding() const { return true; }
    // The steps, one a screen or window.
    virtual void MapOpened(Nimbra::Statistic::NavigatedToScreen& e) = 0;
    virtual void EquipmentOpened(Nimbra::Statistic::NavigatedToScreen& e,
                                 Emvironments::Base::EquipmentSubSection& equipment) = 0;
    virtual void SelectorOpened(Nimbra::Statistic::NavigatedToWindow& e,
                                Components::ItemSelector& selector) = 0;
    virtual void ItemOpened(Nimbra::Statistic::NavigatedToWindow& e,
                            Components::EquipmentItemWindow& window) = 0;
};

} // namespace Tarvok::GUI::Tutorial
