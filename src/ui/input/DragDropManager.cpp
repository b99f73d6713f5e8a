/*
 * Carries a dragged element from StartDrag to the finger's lift through the finger's own signals.
 * Zones that answer yes to DragStarted form the drag's accepter list, and only these get Over, Out
 * and AcceptDrop. The lift ends in DropTo or Cansel.
 */
#include "ui/input/DragDropManager.h"

#include "ui/elements/Element.h"
#include "ui/input/FingerTouchState.h"

#include <algorithm>

namespace Nimbra::UI {

void DragDropManager::AddDropZone(std::shared_ptr<IDropZone> zone) {
    zones.push_back(std::make_shared<DropZoneHandler>(DropZoneHandler{std::move(zone), {}}));
}

// A drag under way keeps its own share of the handler, so a zone removed meanwhile can still take
// the drop, but is not told DragEnded.
void DragDropManager::RemoveDropZone(const IDropZone* zone) {
    auto it = std::find_if(zones.begin(), zones.end(), [&](const auto& h) { return h->zone.get() == zone; });
    if (it != zones.end()) zones.erase(it);
}

bool DragDropManager::Inside(IDropZone& zone, const FingerTouchState& f) {
    const StyleRect r = zone.GetPosition();
    const Element* space = zone.LayoutSpace();
    const core::Vec2 p = space ? space->FromScreen(f.position) : f.position;
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

void DragDropManager::StartDrag(std::shared_ptr<IDragableElement> element, FingerTouchState& finger) {
    auto accepters = std::make_shared<Handlers>();
    for (const auto& h : zones)
        if (h->zone->DragStarted(*element)) accepters->push_back(h);
    element->StartDrag(finger);
    finger.onUpdate.Connect([element, accepters](FingerTouchState& f) {
        element->Update(f);
        for (const auto& h : *accepters) {
            // The list remembers who is already over the zone, so Over and Out fire once per
            // crossing and not on each update.
            auto& hov = h->hovered;
            const bool listed = std::find(hov.begin(), hov.end(), element.get()) != hov.end();
            const bool inside = Inside(*h->zone, f);
            if (inside && !listed) {
                hov.push_back(element.get());
                h->zone->Over(*element);
            } else if (!inside && listed) {
                std::erase(hov, element.get());
                h->zone->Out(*element);
            }
        }
    });
    finger.onEnded.Connect(
        [this, element, accepters](FingerTouchState& f) {
            // When no zone wanted the element at the start, it is cancelled and no zone hears
            // DragEnded.
            if (accepters->empty()) {
                element->Cansel();
            } else {
                bool dropped = false;
                // Zones are asked in registration order, so of two overlapping ones the earlier
                // that accepts wins; a refusal moves on to the next.
                for (size_t i = 0; i < accepters->size(); ++i) {
                    auto h = (*accepters)[i];
                    if (!Inside(*h->zone, f)) continue;
                    const bool accepts = h->zone->AcceptDrop(*element);
                    std::erase(h->hovered, element.get());
                    if (accepts) {
                        element->DropTo(*h->zone);
                        // Shifts the later entries down, which is harmless only because the loop
                        // breaks right after.
                        accepters->erase(accepters->begin() + static_cast<std::ptrdiff_t>(i));
                        dropped = true;
                        break;
                    }
                }
                if (!dropped) element->Cansel();
                // A copy: zones may come and go while they are told.
                Handlers all = zones;
                for (const auto& h : all) {
                    h->zone->DragEnded(*element);
                    std::erase(h->hovered, element.get());
                }
            }
        },
        &anchor_);
}

} // namespace Nimbra::UI
