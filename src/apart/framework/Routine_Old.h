#pragma once
// One link of a chain of routines: each link runs for its length in frame time, or
// until its routine reports it is done, and then unlinks itself from the chain.
#include "core/Ref.h"

#include <functional>

namespace Nimbra::Common {

class Routine_Old : public core::Object {
public:
    // A negative length runs without limit.
    Routine_Old(std::function<bool(Routine_Old&)> routine, float length);

    // Inserts r directly after this link.
    void Append(const core::Ref<Routine_Old>& r);
    Routine_Old* GetNext() const { return child.Get(); }
    // Advances by the frame's time step and runs the routine; a finished link unlinks
    // itself. Returns whether it finished.
    bool Update(float deltaTime);
    // Lets the parent link to this link's child.
    void Remove();

    float normalProgress() const { return _progress / length; }
    float progress() const { return _progress; }

    core::Weak<Routine_Old> parent;
    core::Ref<Routine_Old> child;
    std::function<bool(Routine_Old&)> routine;
    float length;

private:
    float _progress = 0;
    bool _lastCall = false;
};

} // namespace Nimbra::Common
