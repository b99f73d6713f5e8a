#pragma once
// The pages of a won battle's screen: the rewards page, with the collected rewards
// in rows of four and a button on to the results, and the results page, with its
// animated lines, the score multiplier, the stars block and the OK button. Nothing
// is granted here; the screen does that on OK.
#include "presentation/battlescreens/results/StarsBlock.h"
#include "presentation/battlescreens/results/StarsItem.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

// The centre offset of reward icon i of n in rows of four, in steps of 286 points,
// and its row. In a last row of three the column follows the absolute index.
struct RewardPlace {
    float center;
    int row;
};
RewardPlace PlaceReward(int index, int count);

// One animated line: a name, a value counted up (or a fixed text), an icon and a bar.
class GameResultLine : public Nimbra::UI::Chain<GameResultLine, Nimbra::UI::Rect> {
public:
    GameResultLine(std::string nameStringID, std::string stringTemplate, int intValue, int maxIntValue);
    GameResultLine(std::string nameStringID, int intValue, int maxIntValue)
        : GameResultLine(std::move(nameStringID), "{0}", intValue, maxIntValue) {}
    GameResultLine(std::string nameStringID, std::string stringValue, bool taked);

    GameResultLine& SetValueIcon(const Nimbra::UI::AtlasSprite& iconSprite);
    GameResultLine& LabelRight(int value);
    void ShowAnimation();

    Tarvok::GUI::Helpers::AccrualLabel& valueLabel() const { return *_valueLabel; }
    Nimbra::UI::Element& progressBar() const { return *_backProgress; }

protected:
    void SetUp() override;

private:
    int _intValue = 0;
    int _maxIntValue = 0;
    std::string _nameStringID;
    std::string _stringTemplate;
    bool _taked = false;
    bool _isBoolValue = false;
    std::string _stringValue = "0";
    bool _setIcon = false;
    Nimbra::UI::AtlasSprite _iconSprite;
    core::Ref<Nimbra::UI::Label> _nameLabel;
    core::Ref<Tarvok::GUI::Helpers::AccrualLabel> _valueLabel;
    core::Ref<Nimbra::UI::TexturedRect> _valueIcon;
    core::Ref<Nimbra::UI::TexturedRect> _back;
    core::Ref<Nimbra::UI::TexturedRect> _backProgress;
};

// The figures of the results page, read from the battle or given as a sample.
struct ResultFigures {
    int score = 0;
    int agentSaved = 0;
    int agentCount = 0;
    int multiplier = 1;
    int maxMultiplier = 3;
    int totalScore = 0;
    bool noDamage = false;
    int percentDestroedEnemies = 0;

    static ResultFigures From(const Tarvok::Battle::Core::LevelProgress& progress);
};

class ResultsBlock : public Nimbra::UI::Chain<ResultsBlock, Nimbra::UI::Rect> {
public:
    // Without a front end the block shows the sample figures.
    ResultsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, std::function<void()> exitAction);
    ~ResultsBlock() override;

    void ShowAnimation();
    const ResultFigures& Figures() const { return _figures; }
    const std::vector<core::Ref<GameResultLine>>& Lines() const { return _resultList; }
    StarsBlock* Stars() const { return _starsBlock.Get(); }
    Tarvok::GUI::Components::LabelButton& OkButton() const { return *_buttonExit; }

protected:
    void SetUp() override;
    // The action holds the screen: dropping it with the block breaks the cycle.
    void OnRelease() override;

private:
    void InitParams();
    // The sample of the preview: everything done, 7250 points.
    void InitTestParams();
    void CreateGameResult();
    void CreateStars();
    void CreateButtons();
    float ShowResults();

    std::function<void()> _exitAction;
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    ResultFigures _figures;
    core::Ref<StarsBlock> _starsBlock;
    std::vector<core::Ref<GameResultLine>> _resultList;
    core::Ref<Tarvok::GUI::Components::LabelButton> _buttonExit;
};

class RewadsBlock : public Nimbra::UI::Chain<RewadsBlock, Nimbra::UI::Rect> {
public:
    static constexpr const char* PLACING_NAME = "Battle.DoubleStars";

    // Without a front end the block shows the sample rewards.
    RewadsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, std::function<void()> getAction);
    ~RewadsBlock() override;

    void ShowAnimation();
    const std::vector<core::Ref<Nimbra::UI::Element>>& Icons() const { return _icons; }
    const Tarvok::Battle::Core::RewardList& Rewards() const { return _rewards; }
    Tarvok::GUI::Components::LabelButton& GetButton() const { return *_buttonGet; }

    // The page's own stars section, above the rewards: the heading, the stars and the
    // button that doubles them by a rewarded advert. The page does not build it itself.
    void CreateStars();
    void ShowStars();
    void GetAdvStart();
    bool RewardDoubled() const { return _rewardDoubled; }
    void RewardDoubled(bool doubled) { _rewardDoubled = doubled; }
    StarsItem* starsItem() const { return _starsItem.Get(); }
    AdvStarsButton* DoublingButton() const { return _buttonAdvStars.Get(); }

protected:
    void SetUp() override;
    void OnRelease() override;

private:
    void InitParams();
    void InitTestParams();
    void CreateRewards();
    void ShowRewards();

    std::function<void()> _getAction;
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    Tarvok::Battle::Core::RewardList _rewards;
    int _starsCollected = 0;
    core::Ref<StarsItem> _starsItem;
    core::Ref<Tarvok::GUI::Helpers::TitleLine> _starsTitle;
    core::Ref<AdvStarsButton> _buttonAdvStars;
    bool _rewardDoubled = false;
    core::Ref<Tarvok::GUI::Helpers::TitleLine> _rewardsTitle;
    std::vector<core::Ref<Nimbra::UI::Element>> _icons;
    core::Ref<Tarvok::GUI::Components::LabelButton> _buttonGet;
};

// The sample rewards of the result screens without a battle, from the packaged reward
// templates "TestRewards/<name>". Without a profile the list is empty; a template that
// cannot be read is reported and left out.
Tarvok::Battle::Core::RewardList TestRewards(std::initializer_list<const char*> names);

// Adds the compact icons of the rewards to a screen, from a top, in rows of four.
std::vector<core::Ref<Nimbra::UI::Element>>
AddRewardIcons(Nimbra::UI::Element& parent, const Tarvok::Battle::Core::RewardList& rewards, float top);

} // namespace Tarvok::Emvironments::Battle
