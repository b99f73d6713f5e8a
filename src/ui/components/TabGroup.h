#pragma once
// Keyboard focus order: an element marked "_tabGroup" keeps its focusable
// descendants in a queue by "_tabIndex"; Tab moves focus to the next, wrapping.
#include "core/Ref.h"

#include <memory>

namespace Nimbra::UI {

class Element;
class GUI;

struct TabQueue {
    std::shared_ptr<TabQueue> next;
    TabQueue* pred = nullptr;
    int index = 0;
    core::Weak<Element> elem;
};

namespace TabGroup {
// Marks an element as the root of a group.
void Mark(Element& group);
void IndertIntoTabGroup(Element& group, Element& target);
int GetMaxChildTabIndex(Element& group);
void FocusOnNextTabElement(Element& focused);
// A focusable child appended under a group joins it.
void OnAppend(Element& parent, Element& child);
} // namespace TabGroup

} // namespace Nimbra::UI
