#pragma once
// The screen of a lost battle: the title and the level's name, the stars earned with
// their booster steps, and the rewards the battle collected, locked unless one
// rewarded advert unlocks them. Its close button credits the stars, grants the
// rewards when they were unlocked, calls the creator's callbacks and offers the
// interstitial, whose result pops the battle environment.
//
// Built without a front end it shows sample content and reopens itself on close,
// crediting nothing.
#include "presentation/battlescreens/results/AdvButtons.h"
#include "presentation/battlescreens/results/ResultExit.h"
#include "presentation/battlescreens/results/StarBoosterVisual.h"
#include "presentation/battlescreens/results/StarsItem.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

class BattleFailed : public Nimbra::UI::QuadApi<BattleFailed> {
public:
    static constexpr const char* PLACING_NAME = "Battle.TakeFailedRewards";

    BattleFailed(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, const ResultCallbacks& onFailed);
    explicit BattleFailed(Tarvok::Battle::FrontEnd::LevelFrontEnd* level)
        : BattleFailed(level, {}) {}
    ~BattleFailed() override;

    void AdvGetRewards();
    void Exit();
    bool RewardsUnlocked() const { return _rewardsUnlocked; }

    StarsItem& starsItem() const { return *_starsItem; }
    AdvRewardButton* UnlockButton() const { return _buttonAdvGetRewards.Get(); }
    Tarvok::GUI::Components::LabelButton& CloseButton() const { return *_buttonClose; }
    const std::vector<core::Ref<Nimbra::UI::Element>>& Icons() const { return _icons; }

protected:
    void SetUp() override;
    // The creator's callbacks may hold its windows: they go with the screen.
    void OnRelease() override;

private:
    void InitParams();
    // The sample of a screen without a battle: eight rewards, locked.
    void InitTestParams();
    void CreateTitle();
    void CreateStars();
    void CreateRewards();
    void CreateCloseButton();
    void ShowAnimation();
    void UnlockRewards();
    void HideRewardTooltip();
    void CloseActon();

    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    bool _sample = false;
    ResultCallbacks onFailed;
    Tarvok::Battle::Core::RewardList _rewards;
    core::Ref<Nimbra::UI::Label> _levelNameLabel;
    core::Ref<Nimbra::UI::Label> _mainResultTitle;
    core::Ref<Nimbra::UI::TexturedRect> _titleBackGlow;
    core::Ref<StarsItem> _starsItem;
    core::Ref<Tarvok::GUI::Helpers::TitleLine> _starsTitle;
    core::Ref<Nimbra::UI::Label> _rewardText1, _rewardText2;
    core::Ref<Tarvok::GUI::Helpers::TitleLine> _rewardsTitle;
    core::Ref<Nimbra::UI::TexturedRect> _rewardTitleRedGradient;
    core::Ref<AdvRewardButton> _buttonAdvGetRewards;
    core::Ref<Tarvok::GUI::Components::LabelButton> _buttonClose;
    std::vector<core::Ref<Nimbra::UI::Element>> _icons;
    std::vector<std::unique_ptr<VisualAccrualStarsModificator>> _visuals;
    bool _rewardsUnlocked = false;
    bool _exited = false;
};

} // namespace Tarvok::Emvironments::Battle
