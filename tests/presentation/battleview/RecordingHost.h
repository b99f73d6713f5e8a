/*
 * Takes the place of the screens in front of the battle views: bars, events and icon bindings
 * asked of the host are noted in public vectors and a counter, in call order, for the test to read
 * afterwards. CreateBar hands out a RecordedBar that the host keeps too, so its values stay
 * readable after a view lets go of it. ClassifyReward reads the kind out of a TaggedReward, which
 * lets a test choose how a reward is shown.
 */
#pragma once
// A host that remembers what the views asked of the screens.
#include "domain/model/EntityEvents.h"
#include "domain/model/Reward.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/destroy/IScoreText.h"
#include "presentation/battleview/level/IBattleViewHost.h"

#include <functional>
#include <string>
#include <vector>

namespace view_test {

using namespace Tarvok::Battle::FrontEnd;

class RecordedBar : public IHudMarker {
public:
    void SetValue(float fraction) override { values.push_back(fraction); }
    void Close() override { closed = true; }
    std::vector<float> values;
    bool closed = false;
};

class RecordingHost : public IBattleViewHost {
public:
    core::Ref<IHudMarker> CreateBar(HealthBarKind kind, engine::SceneObject&) override {
        auto bar = core::Make<RecordedBar>();
        bars.push_back(bar);
        // Pushed together with the bar, so kinds[i] belongs to bars[i].
        kinds.push_back(kind);
        return bar;
    }
    void RaiseEvent(Tarvok::Model::EntityDestroyed& event) override {
        events.push_back(event.Name());
        // Interactions add a name but no flag, so these flags do not line up by index with events.
        destroyedFlags.push_back(event.Flags);
    }
    void RaiseEvent(Tarvok::Model::EntityInterracted& event) override { events.push_back(event.Name()); }
    std::vector<int32_t> destroyedFlags;
    // Rewards tell their kind by the tag of the test reward.
    RewardPickupKind ClassifyReward(const Tarvok::Model::Reward& reward) override;
    std::function<void()> BindRewardIcon(Tarvok::Model::Reward&, engine::SceneObject& icon,
                                         bool reveal) override {
        boundIcons.push_back({icon.Name(), reveal});
        // Captures this, so the host has to outlive a view that may still call it.
        return [this] { ++releasedBindings; };
    }
    std::vector<std::pair<std::string, bool>> boundIcons;
    int releasedBindings = 0;
    std::vector<core::Ref<RecordedBar>> bars;
    std::vector<HealthBarKind> kinds;
    std::vector<std::string> events;
};

// A reward of a chosen pickup kind.
class TaggedReward : public Tarvok::Model::Reward {
public:
    explicit TaggedReward(RewardPickupKind kind)
        : kind(kind) {}
    bool IsStackable(const Reward&) const override { return false; }
    void StackWith(const Reward&) override {}
    RewardPickupKind kind;
};

inline RewardPickupKind RecordingHost::ClassifyReward(const Tarvok::Model::Reward& reward) {
    auto* tagged = dynamic_cast<const TaggedReward*>(&reward);
    // Another class of reward gives None, which leaves the pickup without a view.
    return tagged ? tagged->kind : RewardPickupKind::None;
}

// The score text of the test's voxel template.
class ProbeScore : public engine::ComponentOf<ProbeScore>, public IScoreText {
public:
    void ShowValue(int value) override { shown.push_back(value); }
    std::vector<int> shown;
};

} // namespace view_test
