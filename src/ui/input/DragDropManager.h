#pragma once
// Drag and drop between elements that drag and zones that take them, following one
// finger from the start of the drag to its lift.
#include "core/List.h"
#include "core/Ref.h"
#include "ui/elements/StyleRect.h"

#include <memory>

namespace Nimbra::UI {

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
    // Top, left, right, bottom in GUI pixels.
    virtual StyleRect GetPosition() = 0;
    virtual bool AcceptDrop(IDragableElement& element) = 0;
};

class DragDropManager {
public:
    void AddDropZone(std::shared_ptr<IDropZone> zone);
    void RemoveDropZone(const IDropZone* zone);
    void StartDrag(std::shared_ptr<IDragableElement> element, FingerTouchState& finger);
    int ZoneCount() const { return zones_.Count(); }

private:
    struct Handler {
        std::shared_ptr<IDropZone> zone;
        core::List<IDragableElement*> hovered;
    };
    using Handlers = core::List<std::shared_ptr<Handler>>;
    static bool Inside(IDropZone& zone, const FingerTouchState& finger);
    Handlers zones_;
};

} // namespace Nimbra::UI
