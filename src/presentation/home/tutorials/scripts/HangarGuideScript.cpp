/*
 * Sorts the announced screens and windows by their runtime type and hands each to the matching
 * step, which the subclass supplies. Both handlers first drop events that are cancelled or come
 * when the script is completed or not guiding.
 */
#include "presentation/home/tutorials/scripts/HangarGuideScript.h"

#include "domain/progress/career/PilotPath.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/hangar/EquipmentSubSection.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ItemSelector.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigatedToWindow;

void HangarGuideScript::OnScreenView(NavigatedToScreen& e) {
    // These returns come before the branch that clears the highlight, so a view already cancelled
    // by another script leaves the current highlight in place.
    if (e.IsCanceled || Complited() || !Guiding()) return;
    if (auto* equipment = dynamic_cast<Emvironments::Base::EquipmentSubSection*>(e.CurrentScreen))
        EquipmentOpened(e, *equipment);
    else if (dynamic_cast<Emvironments::Base::MapSection*>(e.CurrentScreen))
        MapOpened(e);
    else
        ClearHighlighter();
}

void HangarGuideScript::OnWindowView(NavigatedToWindow& e) {
    if (e.IsCanceled || Complited() || !Guiding()) return;
    // There is no final branch as there is for screens: a window of another kind leaves the
    // highlight as it is.
    if (auto* selector = dynamic_cast<Components::ItemSelector*>(e.Window))
        SelectorOpened(e, *selector);
    else if (auto* window = dynamic_cast<Components::EquipmentItemWindow*>(e.Window))
        ItemOpened(e, *window);
}

} // namespace Tarvok::GUI::Tutorial
