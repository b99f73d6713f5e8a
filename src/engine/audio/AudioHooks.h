#pragma once
// Wires the mixer into the frame runner: its update after the frame's game updates,
// and the listener's pause while the window is unfocused or minimised.
namespace engine {

class AudioSystem;
class Engine;

// The hooks hold the system weakly and end with it.
void HookAudio(Engine& engine, AudioSystem& audio);

} // namespace engine
