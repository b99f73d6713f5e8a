/*
 * Keeps a list of actions and the index of the next one: BeforeUpdate runs one and moves on, while
 * Complite runs the rest in a loop. SetUp enters the object in the application's per-frame list
 * and Remove takes it out.
 */
#include "framework/common/routines/ActionFrameSequence.h"

#include "framework/FApplication.h"

#include <algorithm>

namespace Nimbra::Common {

ActionFrameSequence::ActionFrameSequence(int reservetCapacity, bool autoRemove)
    : autoRemove(autoRemove) {
    // A negative capacity cast to size_t would become huge and make reserve throw.
    list.reserve(static_cast<size_t>(std::max(reservetCapacity, 0)));
}

void ActionFrameSequence::SetUp() { FApplication::RegisterUpdatableObject(this); }

ActionFrameSequence& ActionFrameSequence::Add(std::function<void()> action) {
    list.push_back(std::move(action));
    return *this;
}

ActionFrameSequence& ActionFrameSequence::Clear() {
    list.clear();
    index = 0;
    return *this;
}

ActionFrameSequence& ActionFrameSequence::Reverse() {
    std::reverse(list.begin(), list.end());
    return *this;
}

void ActionFrameSequence::Complite() {
    core::Ref<ActionFrameSequence> keep(this);
    while (!removed && index < list.size()) {
        // The index moves on before the call, so an action that calls Complite itself continues
        // with the next one.
        auto action = list[index++];
        if (action) action();
    }
    Remove();
}

void ActionFrameSequence::Remove() {
    if (removed) return;
    removed = true;
    list.clear();
    list.shrink_to_fit();
    FApplication::RemoveUpdatableObject(this);
}

void ActionFrameSequence::BeforeUpdate(float) {
    if (removed) return;
    core::Ref<ActionFrameSequence> keep(this);
    if (index < list.size()) {
        // A copy: the action may clear or remove the sequence.
        auto action = list[index++];
        if (action) action();
    }
    // Tested after the action, so one that adds another keeps the sequence going; an empty
    // self-removing sequence goes on its first update.
    if (!removed && autoRemove && index >= list.size()) Remove();
}

} // namespace Nimbra::Common
