#pragma once
// The difficulty band of the mission window: the level's difficulties side by side,
// one shown at a time, with arrows between those the player has earned. A
// difficulty opens once every medal of each lower one is won. The choice is the
// level's own saved value. A never-tried difficulty within reach gets a hint bubble
// and a wiggling right arrow until the player moves to it.
#include "core/math/AnimationCurve.h"
#include "domain/model/Difficulty.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Nimbra::Common {
template <class T>
class IObservableValueProvider;
}
namespace Tarvok::Progress {
class JourneyLevelProgress;
}

namespace Tarvok::GUI::Components {

class SpriteButton;

class MissionDifficultySelector : public Nimbra::UI::Chain<MissionDifficultySelector, Nimbra::UI::Rect> {
public:
    static constexpr float SWITCH_BLOCK_WIDTH = 550.0f;
    static constexpr float SCROLL_ANIMATION_TIME = 0.2f;
    static constexpr float RIGHT_BUTTON_ANIMATION_PERIOD = 0.7f;
    static constexpr float kRightButtonCentre = 330.0f;
    static constexpr float kWiggleAmplitude = 8.0f;

    MissionDifficultySelector(Progress::JourneyLevelProgress& progress, bool enableNightmare);
    ~MissionDifficultySelector() override;

    Nimbra::Common::IObservableValueProvider<Model::Difficulty>& SelectedDifficulty() const;
    void LeftAction();
    void RightAction();
    void HideNewDifficultyHint();

    int diffCount() const { return _diffCount; }
    int newDiffIndex() const { return _newDiffIndex; }
    bool wiggling() const { return _newDiffAnim; }
    SpriteButton* leftButton() const { return _leftButton.Get(); }
    SpriteButton* rightButton() const { return _rightButton.Get(); }
    Nimbra::UI::TexturedRect* hint() const { return _newDiffHintBack.Get(); }
    Nimbra::UI::Rect& scrollBlock() const { return *_scrollBlock; }
    const std::vector<core::Ref<Nimbra::UI::Rect>>& blocks() const { return _diffs; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void CountSelectable();
    void CheckNewDifficulty();
    void CreateHint();
    void CreateStrip();
    void CreateArrows();
    void MoveTo(float seconds);

    bool _enableNightmare;
    Progress::JourneyLevelProgress& _progress;
    core::AnimationCurve _animCurve;
    int _diffCount = 1;
    int _newDiffIndex = 0;
    core::Ref<Nimbra::UI::Label> _difficultyLabel;
    core::Ref<SpriteButton> _leftButton, _rightButton;
    core::Ref<Nimbra::UI::TexturedRect> _back, _bottomGradient;
    std::vector<core::Ref<Nimbra::UI::Rect>> _diffs;
    core::Ref<Nimbra::UI::Rect> _switchBlock, _scrollBlock;
    bool _newDiffAnim = false;
    core::Ref<Nimbra::UI::Label> _newDiffHintLabel;
    core::Ref<Nimbra::UI::TexturedRect> _newDiffHintBack;
    float _animProgress = 0.0f;
};

} // namespace Tarvok::GUI::Components
