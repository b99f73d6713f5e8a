/*
 * Takes the place of the real host, its bars and the score text in view tests. Calls are stored in
 * the order they arrive and nothing is drawn, so a test can run a view first and read the history
 * afterwards.
 */
#pragma once
// A host that remembers what the views asked of the screens.
#include "battle/view/destroy/IScoreText.h"
#include "battle/view/entities/ViewEvents.h"
#include "battle/view/level/IBattleViewHost.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace view_test {

using namespace Tarvok::Battle::FrontEnd;

class RecordedBar : public IHudMarker {
public:
    void SetValue(float fraction) override { values.push_back(fraction); }
    // Closing only sets the flag; the recorded values stay readable.
    void Close() override { closed = true; }
    std::vector<float> values;
    bool closed = false;
};

class RecordingHost : public IBattleViewHost {
public:
    core::Ref<IHudMarker> CreateBar(HealthBarKind kind, engine::SceneObject&) override {
        auto bar = core::Make<RecordedBar>();
        // The host keeps its own reference, so a bar can be inspected after the view has dropped
        // it. bars and kinds grow together, so the same index in both describes one bar.
        bars.push_back(bar);
        kinds.push_back(kind);
        return bar;
    }
    void RaiseEvent(Tarvok::Model::ProgressEvent& event) override { events.push_back(event.Name()); }
    std::vector<core::Ref<RecordedBar>> bars;
    std::vector<HealthBarKind> kinds;
    std::vector<std::string> events;
};

// The score text of the test's voxel template.
class ProbeScore : public engine::ComponentOf<ProbeScore>, public IScoreText {
public:
    void ShowValue(int value) override { shown.push_back(value); }
    std::vector<int> shown;
};

} // namespace view_test
