/*
 * Keeps each group's focus queue in attributes on the group element: "_tabRoot" holds the first
 * node and "_tabCurrent" the one focus last moved to. Nodes own their successor and point back
 * with a plain pointer, so the chain has no ownership cycle. Mark must come first, since Root
 * throws on an element without the attribute.
 */
#include "ui/components/TabGroup.h"

#include "core/Log.h"
#include "ui/elements/Element.h"
#include "ui/gui/GUI.h"

#include <stdexcept>

namespace Nimbra::UI::TabGroup {

namespace {
using Node = std::shared_ptr<TabQueue>;

Node Root(Element& group) {
    if (!group.CheckAttribute("_tabRoot")) throw std::logic_error("Element havent tab group");
    return group.GetAttribute<Node>("_tabRoot");
}

Element* GroupOf(Element& e) {
    return e.GetParent([](Element& a) { return a.CheckAttribute("_tabGroup"); });
}
} // namespace

void Mark(Element& group) {
    group.SetAttribute("_tabGroup").SetAttribute("_tabRoot", Node()).SetAttribute("_tabCurrent", Node());
}

// Keeps the queue in ascending index order, with equal indexes in order of arrival: a 2 added to
// 1, 2, 5 goes between 2 and 5. Only the first node also becomes the current one.
void IndertIntoTabGroup(Element& group, Element& target) {
    if (!dynamic_cast<IFocusElement*>(&target)) throw std::logic_error("Объект не реализует IFocusElement");
    Node root = Root(group);
    auto node = std::make_shared<TabQueue>();
    node->index = target.CheckAttribute("_tabIndex") ? target.GetAttribute<int>("_tabIndex") : 0;
    node->elem = &target;
    if (!root) {
        group.SetAttribute("_tabRoot", node).SetAttribute("_tabCurrent", node);
        return;
    }
    if (node->index < root->index) {
        node->next = root;
        root->pred = node.get();
        group.SetAttribute("_tabRoot", node);
        return;
    }
    TabQueue* at = root.get();
    while (at->next && at->next->index <= node->index)
        at = at->next.get();
    node->next = at->next;
    if (node->next) node->next->pred = node.get();
    node->pred = at;
    at->next = node;
}

// Starts from 0, so an empty queue gives 0.
int GetMaxChildTabIndex(Element& group) {
    Node root = Root(group);
    core::Log::Message("Пытаемся посчитать максимум");
    int max = 0;
    for (TabQueue* n = root.get(); n; n = n->next.get())
        max = std::max(max, n->index);
    return max;
}

void FocusOnNextTabElement(Element& focused) {
    if (!dynamic_cast<IFocusElement*>(&focused))
        throw std::logic_error("Текущий Объект не реализует IFocusElement");
    Element* group = GroupOf(focused);
    if (!group) throw std::logic_error("Элемент не имеет предка с _tabGroup");
    Node current = group->CheckAttribute("_tabCurrent") ? group->GetAttribute<Node>("_tabCurrent") : Node();
    // The last node has no successor, so focus wraps to the root; so does a group with no current
    // node.
    Node next = current && current->next ? current->next : Root(*group);
    Element* target = next ? next->elem.Get() : nullptr;
    // Checked before "_tabCurrent" is written, so a failed step leaves the group unchanged.
    if (!target)
        throw std::logic_error("Невозмрожно применить изменение фокуса так как нет корневого элемента");
    group->SetAttribute("_tabCurrent", next);
    if (GUI* gui = focused.owner()) gui->SetFocus(dynamic_cast<IFocusElement*>(target));
}

void OnAppend(Element& parent, Element& child) {
    if (!dynamic_cast<IFocusElement*>(&child)) return;
    Element* group = GroupOf(parent);
    if (!group) return;
    // Index 0 means unset and puts the child last: after 1 and 4 it gets 5.
    if (child.GetAttribute<int>("_tabIndex") == 0)
        child.SetAttribute("_tabIndex", GetMaxChildTabIndex(*group) + 1);
    IndertIntoTabGroup(*group, child);
}

} // namespace Nimbra::UI::TabGroup
