#pragma once
// The page that announces a newly opened difficulty: a lock that opens, the news,
// and the difficulty's name with its icon, then an OK button.
#include "domain/model/Difficulty.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

class UnlockLevelDifficulityBlock : public Nimbra::UI::Chain<UnlockLevelDifficulityBlock, Nimbra::UI::Rect> {
public:
    // The difficulty announced is the caller's: the block cannot know which one opened.
    UnlockLevelDifficulityBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level,
                                std::function<void()> okAction,
                                Model::Difficulty difficulty = Model::Difficulty::Medium);

    void ShowAnimation();
    Tarvok::GUI::Components::LabelButton& OkButton() const { return *_buttonOk; }

protected:
    void SetUp() override;
    void OnRelease() override;

private:
    std::function<void()> _okAction;
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    Model::Difficulty _difficulty;
    core::Ref<Tarvok::GUI::Helpers::AnimatedLock> _lock;
    core::Ref<Nimbra::UI::Label> _unlockedLabel;
    core::Ref<Tarvok::GUI::Helpers::IconedLabel> _diffLabel;
    core::Ref<Tarvok::GUI::Components::LabelButton> _buttonOk;
    core::Ref<Nimbra::UI::Rect> _rewardBackGlowHolder;
    core::Ref<Nimbra::UI::TexturedRect> _rewardBackGlow;
};

} // namespace Tarvok::Emvironments::Battle
