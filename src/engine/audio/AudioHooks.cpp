/*
 * Connects engine events to the mixer through weak handlers.
 */
#include "engine/audio/AudioHooks.h"

#include "core/Deferred.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void HookAudio(Engine& engine, AudioSystem& audio) {
    engine.On(FrameStage::LateUpdates,
              core::Weakly(&audio, [](AudioSystem& self, const Time& time) { self.Update(time.Delta()); }),
              &audio);
    // Both signals share this handler, which ignores its argument and reads both states, so
    // regaining focus while the engine is paused keeps the sound held.
    auto hold = core::Weakly(&audio, [engine = &engine](AudioSystem& self, bool) {
        self.SetPaused(!engine->Focused() || engine->Paused());
    });
    engine.OnFocus().Connect(hold, &audio);
    engine.OnPause().Connect(hold, &audio);
}

} // namespace engine
