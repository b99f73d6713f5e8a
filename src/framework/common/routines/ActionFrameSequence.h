#pragma once
// Runs a list of actions one per frame, in order; optionally removes itself once the
// last has run.
#include "framework/IUpdatableObject.h"

#include <functional>
#include <vector>

namespace Nimbra::Common {

class ActionFrameSequence : public IUpdatableObject {
public:
    ActionFrameSequence(int reservetCapacity, bool autoRemove);

    // Registers in the per-frame list; kept apart from the constructor so the list
    // never holds a half-built object.
    void SetUp() override;

    ActionFrameSequence& Add(std::function<void()> action);
    ActionFrameSequence& Clear();
    ActionFrameSequence& Reverse();
    // Runs every action not yet run, at once, then removes the sequence.
    void Complite();
    // Works once: empties the list and leaves the per-frame list.
    void Remove();

    void BeforeUpdate(float deltaTime) override;
    void AfterUpdate(float) override {}

    std::vector<std::function<void()>> list;
    size_t index = 0;
    bool autoRemove;
    bool removed = false;
};

} // namespace Nimbra::Common
