/*
 * Routes screen and window navigation events to the tutorial step that handles them, ignoring
 * events that are cancelled or arrive when the script is completed or not guiding.
 */
#include "home/tutorials/scripts/HangarGuideScript.h"

#include "framework/statistic/NavigationEvents.h"
#include "gui/windows/items/EquipmentItemWindow.h"
#include "gui/windows/selector/ItemSelector.h"
#include "home/hangar/EquipmentSubSection.h"
#include "home/map/MapSection.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigatedToWindow;

void HangarGuideScript::OnScreenView(NavigatedToScreen& e) {
    if (e.IsCanceled || Complited() || !Guiding()) return;
    if (auto* equipment = dynamic_cast<Emvironments::Base::EquipmentSubSection*>(e.CurrentScreen))
        EquipmentOpened(e, *equipment);
    else if (dynamic_cast<Emvironments::Base::MapSection*>(e.CurrentScreen))
        MapOpened(e);
    else
        ClearHighlighter();
}

// Unlike the screen handler, this one leaves the highlight alone when an unrelated window opens.
void HangarGuideScript::OnWindowView(NavigatedToWindow& e) {
    if (e.IsCanceled || Complited() || !Guiding()) return;
    if (auto* selector = dynamic_cast<Components::ItemSelector*>(e.Window))
        SelectorOpened(e, *selector);
    else if (auto* window = dynamic_cast<Components::EquipmentItemWindow*>(e.Window))
        ItemOpened(e, *window);
}

} // namespace Tarvok::GUI::Tutorial
