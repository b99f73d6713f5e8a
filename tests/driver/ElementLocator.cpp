/*
 * Searches the active GUI's tree for a shown element by name and turns its place into a touch
 * position. LocateElement joins the two steps, and gives nothing when there is no active GUI or no
 * match.
 */
#include "driver/ElementLocator.h"

#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

namespace driver {

namespace {

Nimbra::UI::Element* Find(Nimbra::UI::Element& element, std::string_view name) {
    // A hidden or removed element ends the search of its whole branch, so its children are not
    // found even if their names match.
    if (!element.realVisible() || element.IsRemoved()) return nullptr;
    if (element.name() == name) return &element;
    for (Nimbra::UI::Element* child = element.firstChild(); child; child = child->nextElement())
        if (Nimbra::UI::Element* found = Find(*child, name)) return found;
    return nullptr;
}

} // namespace

core::Vec2 TouchPoint(const Nimbra::UI::Element& element, float down) {
    // A down of 0 is the top edge and 1 the bottom. On a screen 1000 high, an element at y 100 and
    // 50 tall has its middle at 125, which becomes a touch at 875.
    const core::Vec2 at = element.v2Position() + element.v2Size() * core::Vec2(0.5f, down);
    // GUI pixels run down from the top; touches run up from the bottom.
    return {at.x, static_cast<float>(Nimbra::UI::CameraGUI::height()) - at.y};
}

bool ShownWithItsParents(const Nimbra::UI::Element& element) {
    for (const Nimbra::UI::Element* at = &element; at; at = at->parentNode())
        if (at->IsRemoved() || !at->bVisible()) return false;
    return true;
}

Nimbra::UI::Element* FindShownElement(std::string_view name) {
    Nimbra::UI::GUI* gui = Nimbra::UI::GUI::Active();
    if (!gui || gui->removed()) return nullptr;
    return Find(gui->RootNode(), name);
}

std::optional<core::Vec2> LocateElement(std::string_view name) {
    const Nimbra::UI::Element* element = FindShownElement(name);
    if (!element) return std::nullopt;
    return TouchPoint(*element);
}

} // namespace driver
