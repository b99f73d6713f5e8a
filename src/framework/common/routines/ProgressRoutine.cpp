#include "framework/common/routines/ProgressRoutine.h"

#include "framework/FApplication.h"

namespace Nimbra::Common {

ProgressRoutine& ProgressRoutine::Start() {
    FApplication::RegisterUpdatableObject(this);
    return *this;
}

ProgressRoutine& ProgressRoutine::Stop() {
    FApplication::RemoveUpdatableObject(this);
    return *this;
}

void ProgressRoutine::BeforeUpdate(float deltaTime) {
    progress += deltaTime;
    const float fraction = progress / duration;
    if (fraction < 1.0f) {
        if (callback) callback(fraction);
        return;
    }
    // The per-frame list may hold the last reference; stay alive for the completion.
    core::Ref<ProgressRoutine> keep(this);
    if (callback) callback(1.0f);
    Stop();
    if (onComplited) onComplited();
}

} // namespace Nimbra::Common
