#pragma once
// A small object an element updates every frame and tells when it is removed: the
// game's tap controller and the resources released with an element are ones.
#include "core/Ref.h"

namespace Nimbra::UI {

class Element;

class ElementComponent : public core::Object {
public:
    Element* Owner() const { return owner_.Get(); }
    bool Removed() const { return removed_; }
    void Removed(bool removed) { removed_ = removed; }

    void BindTo(Element& owner);
    // Marks the component removed and tells it so.
    void MarkRemoved();
    void Update() { UpdateAction(); }

    virtual void BindAction(Element& owner) = 0;
    virtual void RemoveAction() = 0;
    virtual void UpdateAction() {}

private:
    core::Weak<Element> owner_;
    bool removed_ = false;
};

// Anything an element releases when it goes: bindings, locked atlases.
class IRelieasable {
public:
    virtual ~IRelieasable() = default;
    virtual void Release() = 0;
};

} // namespace Nimbra::UI
