/*
 * Adds up frame time in progress and runs each action once its delay is covered, taking that delay
 * off again. Add stores times from the start, CalculateDeleys turns them into gaps, and
 * BeforeUpdate reads them as gaps, so that is the order of calls.
 */
#include "framework/common/routines/ActionSequence.h"

#include "framework/FApplication.h"

#include <algorithm>

namespace Nimbra::Common {

ActionSequence::ActionSequence(int reservetCapacity, bool autoRemove)
    : autoRemove(autoRemove) {
    list.reserve(static_cast<size_t>(std::max(reservetCapacity, 0)));
}

void ActionSequence::SetUp() { FApplication::RegisterUpdatableObject(this); }

ActionSequence& ActionSequence::Add(float delay, std::function<void()> action) {
    list.push_back({delay, std::move(action)});
    return *this;
}

ActionSequence& ActionSequence::CalculateDeleys() {
    std::sort(list.begin(), list.end());
    // Goes from the back so that the earlier entry still holds its full time: times 5, 1, 3 sort
    // to 1, 3, 5 and become 1, 2, 2. A second call would subtract again from the gaps.
    for (size_t i = list.size(); i-- > 1;)
        list[i].delay -= list[i - 1].delay;
    return *this;
}

ActionSequence& ActionSequence::Clear() {
    list.clear();
    index = 0;
    return *this;
}

ActionSequence& ActionSequence::Reverse() {
    std::reverse(list.begin(), list.end());
    return *this;
}

void ActionSequence::Complite() {
    core::Ref<ActionSequence> keep(this);
    while (!removed && index < list.size()) {
        // Delays are ignored here; only the order counts.
        auto action = list[index++].action;
        if (action) action();
    }
    Remove();
}

void ActionSequence::Remove() {
    if (removed) return;
    removed = true;
    list.clear();
    list.shrink_to_fit();
    FApplication::RemoveUpdatableObject(this);
}

void ActionSequence::BeforeUpdate(float deltaTime) {
    if (removed) return;
    core::Ref<ActionSequence> keep(this);
    if (index < list.size()) {
        progress += deltaTime;
        // Elements added by an action of this frame wait for the next one.
        const size_t count = list.size();
        // The surplus carries over and several actions can run in one frame. With gaps 1 and 2 and
        // frames of 1.5, the first frame runs one action and leaves 0.5; the second reaches 2.0
        // and runs the next.
        while (!removed && index < count && progress >= list[index].delay) {
            progress -= list[index].delay;
            auto action = list[index++].action;
            if (action) action();
        }
    }
    if (!removed && autoRemove && index >= list.size()) Remove();
}

} // namespace Nimbra::Common
