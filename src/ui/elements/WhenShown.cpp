/*
 * Keeps one queue of put-off work for all elements. WhenFirstShown runs work at once or queues it;
 * RunWhenShown and RunShownWork later take out what is due through RunDue, which also drops
 * entries whose element is gone.
 */
#include "ui/elements/WhenShown.h"

#include "core/Statics.h"
#include "ui/elements/Element.h"
#include "ui/gui/GUI.h"

#include <utility>
#include <vector>

namespace Nimbra::UI {
namespace {

// The weak reference lets a waiting element be destroyed.
struct Waiting {
    core::Weak<Element> element;
    std::function<void()> work;
};

std::vector<Waiting>& Queue() {
    static std::vector<Waiting> queue;
    return queue;
}

// Swapping with an empty vector frees the storage as well, which clear() would not.
const core::ResetHook kReset([] { std::vector<Waiting>().swap(Queue()); });

// Takes out the entries that are due (or dead) and then runs the due ones, so work
// that shows elements or puts off more work never meets a half-walked list.
template <class Due>
void RunDue(Due due) {
    std::vector<Waiting>& queue = Queue();
    std::vector<std::function<void()>> ready;
    size_t kept = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        Element* e = queue[i].element.Get();
        if (!e || e->IsRemoved()) continue;
        if (due(*e)) {
            ready.push_back(std::move(queue[i].work));
            continue;
        }
        // Survivors slide down in order; the test avoids moving an entry onto itself.
        if (kept != i) queue[kept] = std::move(queue[i]);
        ++kept;
    }
    queue.resize(kept);
    for (std::function<void()>& work : ready)
        work();
}

} // namespace

bool OnScreen(const Element& element) {
    if (element.IsRemoved() || !element.realVisible()) return false;
    const Element* top = &element;
    // One hidden ancestor is enough to hide the element. The loop leaves top at the tree's root,
    // so a detached tree fails the test below.
    while (const Element* up = top->parentNode()) {
        if (!up->realVisible()) return false;
        top = up;
    }
    const GUI* gui = element.owner();
    return gui && (top == &gui->RootNode() || top == &gui->RootNode3d());
}

void WhenFirstShown(Element& element, std::function<void()> work) {
    if (!work || element.IsRemoved()) return;
    if (OnScreen(element)) {
        work();
        return;
    }
    Queue().push_back({core::Weak<Element>(&element), std::move(work)});
}

void RunWhenShown(const Element& element) {
    if (Queue().empty() || !OnScreen(element)) return;
    RunDue([&element](const Element& e) { return &e == &element; });
}

void RunShownWork() {
    if (Queue().empty()) return;
    // All entries are tested before any work runs, so work that hides another due element doesn't
    // stop that element's work.
    RunDue([](const Element& e) { return OnScreen(e); });
}

// Entries of destroyed elements count until the next RunDue pass removes them.
int PendingShownWork() { return static_cast<int>(Queue().size()); }

} // namespace Nimbra::UI
