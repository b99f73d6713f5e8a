#pragma once
// Drag and drop between elements that drag and zones that take them, following one
// finger from the start of the drag to its lift.
#include "core/Lifeline.h"
#include "core/List.h"
#include "core/Ref.h"
#include "ui/elements/StyleRect.h"

#include <memory>

namespace Nimbra::UI {

class Element;
class FingerTouchState;
class GUI;
class IDropZone;

class IDragableElement {
public:
    virtual ~IDragableElement() = default;
    virtual void DropTo(IDropZone& zone) = 0;
    virtual void Cansel() = 0;
    virtual void StartDrag(FingerTouchState& finger) = 0;
    virtual void Update(FingerTouchState& finger) = 0;
};

class IDropZone {
public:
    virtual ~IDropZone() = default;
    virtual bool DragStarted(IDragableElement& element) = 0;
    virtual void DragEnded(IDragableElement& element) = 0;
    virtual void Over(IDragableElement& element) = 0;
    virtual void Out(IDragableElement& element) = 0;
    // Top, left, right, bottom in GUI pixels, or in the layout pixels of
    // LayoutSpace() when the zone gives one.
    virtual StyleRect GetPosition() = 0;
    virtual bool AcceptDrop(IDragableElement& element) = 0;
    // A zone that is an element answers with its layout rectangle, which a scaled
    // ancestor shrinks or grows on the screen; naming the element lets the finger be
    // taken into that element's frame before the test.
    virtual const Element* LayoutSpace() const { return nullptr; }
};

// One registered zone and the dragged elements now over it.
struct DropZoneHandler {
    std::shared_ptr<IDropZone> zone;
    core::List<IDragableElement*> hovered;
};

class DragDropManager {
public:
    void AddDropZone(std::shared_ptr<IDropZone> zone);
    void RemoveDropZone(const IDropZone* zone);
    void StartDrag(std::shared_ptr<IDragableElement> element, FingerTouchState& finger);
    int ZoneCount() const { return zones.Count(); }
    // Whether the finger is within the zone's rectangle, edges included.
    static bool Inside(IDropZone& zone, const FingerTouchState& finger);

private:
    using Handlers = core::List<std::shared_ptr<DropZoneHandler>>;
    Handlers zones;
    // A finger that outlives the manager no longer reports its drop here.
    core::LifeAnchor anchor_;
};

} // namespace Nimbra::UI
