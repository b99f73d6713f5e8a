#pragma once
// Runs actions at given times after it starts, counted in frame time. The times are
// turned into gaps by CalculateDeleys before the sequence runs.
#include "framework/IUpdatableObject.h"

#include <functional>
#include <vector>

namespace Nimbra::Common {

class ActionSequence : public IUpdatableObject {
public:
    struct Element {
        float delay;
        std::function<void()> action;
        bool operator<(const Element& other) const { return delay < other.delay; }
    };

    ActionSequence(int reservetCapacity, bool autoRemove);
    void SetUp() override;

    ActionSequence& Add(float delay, std::function<void()> action);
    // Sorts by time, then makes every delay but the first the gap to the one before.
    ActionSequence& CalculateDeleys();
    ActionSequence& Clear();
    ActionSequence& Reverse();
    void Complite();
    void Remove();

    void BeforeUpdate(float deltaTime) override;
    void AfterUpdate(float) override {}

    std::vector<Element> list;
    float progress = 0;
    size_t index = 0;
    bool autoRemove;
    bool removed = false;
};

} // namespace Nimbra::Common
