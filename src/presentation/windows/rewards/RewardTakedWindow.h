#pragma once
// Presents rewards its opener has already granted: the reward scene renders into the
// full-screen window, a chest opens, then each reward turns over on a 3-D card, one a
// tap; out of a crate a counter shows the cards left; after the last card a get
// button closes the window. A tap while a card turns over only hurries the turn: the
// open card then stays a moment before a tap can take it, so no card goes unseen. It
// never applies, keeps or changes a reward, so closing it at any step loses nothing.
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/rewards/RewardSource.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/RewardOpenScope.h"

#include <vector>

namespace engine {
class SceneObject;
}
namespace Tarvok::GUI::Helpers {
class IconedLabel;
}
namespace Tarvok::Progress {
class Reward;
}

namespace Tarvok::GUI::Components {

class LabelButton;
class RewardCard;

class RewardTakedWindow : public SceneOverridedWindow {
public:
    enum class Routine : int32_t { WaitingForStart = 0, CardOpening = 1, CardOpened = 2 };

    static constexpr int kDepth = 750;
    static constexpr int kChestLayer = 13;
    static constexpr const char* kScenePath = "RenderScopes/Rewards/RewardScene";
    static constexpr const char* kChestFolder = "Prefabs/ChestModels/";
    // How long an open card shows before a tap takes it (and the get button comes):
    // a hurried turn lasts a few frames, and a double tap must not take it as well.
    static constexpr float kTakeAfterSeconds = 0.4f;
    static constexpr const char* kShownTimerName = "reward card shown";

    RewardTakedWindow(std::vector<core::Ref<Progress::Reward>> rewards, RewardSource rewardSource);
    ~RewardTakedWindow() override;

    std::string WindowsName() const override { return {}; }

    void TapAction();
    void CrateOpened();
    void CardOpened();

    Routine currentRoutine() const { return _currentRoutine; }
    int cratesLeftCount() const { return _cratesLeftCount; }
    bool allRewardsTaked() const { return _allRewardsTaked; }
    LabelButton& getButton() const { return *_getButton; }
    Helpers::IconedLabel* cratesLeftLabel() const { return _cratesLeftCountLabel.Get(); }
    RewardCard* card() const { return _infoUI.Get(); }
    engine::SceneObject* scene() const { return _scopeGO.Get(); }
    engine::SceneObject* chest() const { return _chestGO.Get(); }
    Scopes::RewardOpenScope* scope() const { return _scope.Get(); }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateScene();
    void CreateChest();
    void OpenNextCard();
    void CreateRewardGUI(const core::Ref<Progress::Reward>& reward);
    void CheckNextReward();
    void ShowCounter();
    void Finish();
    void CardShown();

    std::vector<core::Ref<Progress::Reward>> _rewards;
    // The enumerator: before the first reward until advanced, past the last at the end.
    int _position = -1;
    bool MoveNext() { return ++_position < static_cast<int>(_rewards.size()); }
    RewardSource _rewardSource;
    int _cratesLeftCount = 0;
    core::Ref<LabelButton> _getButton;
    core::Ref<Helpers::IconedLabel> _cratesLeftCountLabel;
    Routine _currentRoutine = Routine::WaitingForStart;
    core::Ref<engine::SceneObject> _scopeGO;
    core::Weak<Scopes::RewardOpenScope> _scope;
    core::Ref<engine::SceneObject> _chestGO;
    core::Weak<Scopes::ChestModelDefinition> _currentDefinition;
    bool _crateOpened = false;
    bool _allRewardsTaked = false;
    // The open card has shown long enough to be taken.
    bool _cardShown = false;
    core::Ref<RewardCard> _infoUI;
};

} // namespace Tarvok::GUI::Components
