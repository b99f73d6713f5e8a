#pragma once
// A component that writes each hook it hears into a journal, and may act on it.
#include "engine/scene/SceneManager.h"

#include <functional>
#include <string>
#include <vector>

namespace scene_testing {

struct Journal {
    std::vector<std::string> lines;
    // The lines since the last call, space-separated.
    std::string Take() {
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }
};

class Probe : public engine::ComponentOf<Probe> {
public:
    Probe(std::string name, Journal* journal)
        : name_(std::move(name))
        , journal_(journal) {}

    // Called after the hook is written down, with the hook's name.
    std::function<void(Probe&, std::string_view)> onHook;
    // Which per-frame hooks to write down; the frame hooks are noisy.
    bool noteFrames = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void Update() override { NoteFrame("Update"); }
    void Animate() override { NoteFrame("Animate"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void Simulate() override { NoteFrame("Simulate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void NoteFrame(const char* hook) {
        if (noteFrames) Note(hook);
    }
    void Note(const char* hook) {
        if (journal_) journal_->lines.push_back(name_ + ":" + hook);
        if (onHook) onHook(*this, hook);
    }
    std::string name_;
    Journal* journal_;
};

// Runs whole frames on a manual clock.
struct FrameStepper {
    double now = 0.0;
    uint64_t frame = 0;
    void Step(float deltaSeconds = 0.1f) {
        now += deltaSeconds;
        engine::SceneManager::Get().RunFrame({deltaSeconds, now, ++frame});
    }
};

} // namespace scene_testing
