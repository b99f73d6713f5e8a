/*
 * Keeps a doubly linked chain in which a link owns its child and only refers weakly to its parent.
 * Update advances one link and calls Remove when it ends, which clears `child`, so a walker must
 * read GetNext first.
 */
#include "apart/framework/Routine_Old.h"

#include "core/Log.h"

#include <algorithm>
#include <limits>

namespace Nimbra::Common {

Routine_Old::Routine_Old(std::function<bool(Routine_Old&)> routine, float length)
    : routine(std::move(routine))
    , length(length < 0 ? std::numeric_limits<float>::max() : length) {}

void Routine_Old::Append(const core::Ref<Routine_Old>& r) {
    r->child = child;
    if (child) child->parent = r;
    r->parent = this;
    child = r;
}

bool Routine_Old::Update(float deltaTime) {
    core::Ref<Routine_Old> keep(this);
    _progress += deltaTime;
    if (_progress >= length) {
        _progress = length;
        _lastCall = true;
    }
    const bool done = routine ? routine(*this) : false;
    if (!done && !_lastCall) return false;
    Remove();
    core::Log::Message("Удаляем рутину");
    return true;
}

void Routine_Old::Remove() {
    // The parent's reference may be the last one, and it is replaced two lines below.
    core::Ref<Routine_Old> keep(this);
    core::Ref<Routine_Old> up = parent.Lock();
    if (up) up->child = child;
    if (child) child->parent = parent;
    child.Reset();
    parent = {};
}

} // namespace Nimbra::Common
