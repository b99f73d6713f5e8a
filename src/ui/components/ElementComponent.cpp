#include "ui/components/ElementComponent.h"

#include "ui/components/UsingCollection.h"
#include "ui/elements/Element.h"

namespace Nimbra::UI {

void ElementComponent::BindTo(Element& owner) {
    owner_ = &owner;
    BindAction(owner);
}

void ElementComponent::MarkRemoved() {
    removed_ = true;
    RemoveAction();
}

void UsingCollection::ReleaseAll() {
    // A release may register more; those are released too.
    for (size_t i = 0; i < usings_.size(); ++i)
        if (auto item = usings_[i]) item->Release();
}

} // namespace Nimbra::UI
