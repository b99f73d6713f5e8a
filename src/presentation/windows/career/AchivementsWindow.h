/*
 * Declares the rank header element and the window that holds it together with the title line and
 * the achievement blocks. Both classes keep what they build in refs filled by SetUp, and the
 * accessors dereference those refs, so they can be used once SetUp has run.
 */
#pragma once
// The player's rank and the seven staged achievements, each plate sliding in a
// little after the one above it. Stage rewards are taken on the plates.
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/career/AchivementBlocks.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class IPlayerRank;
class IRangInfoProvider;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Helpers {
class TitleLine;
}

namespace Tarvok::GUI::Components {

class AchivementsRank : public Nimbra::UI::Chain<AchivementsRank, Nimbra::UI::Rect> {
public:
    AchivementsRank(Progress::IPlayerRank& rank, Progress::IRangInfoProvider& rankProvider);
    ~AchivementsRank() override;
    void Appear();
    AchivementProgressBar& progressBar() const { return *_progressBar; }
    Nimbra::UI::Label& rankLabel() const { return *_rankLabel; }

protected:
    void SetUp() override;

private:
    // Neither is owned: both are plain pointers taken from the constructor's references, so the
    // rank and the provider must outlive this element.
    Progress::IPlayerRank* _rank;
    Progress::IRangInfoProvider* _rankProvider;
    core::Ref<Nimbra::UI::Label> _rankLabel, _rankDescLabel;
    core::Ref<Nimbra::UI::TexturedRect> _icon, _glowBack;
    core::Ref<AchivementProgressBar> _progressBar;
};

class AchivementsWindow : public SceneOverridedWindow {
public:
    // Distance between the tops of neighbouring blocks. It is 19 points less than kBlockHeight,
    // which counts once, for the last block, when the scroll height is worked out.
    static constexpr float kBlockStep = 322.0f;
    static constexpr float kBlockHeight = 341.0f;

    AchivementsWindow();
    ~AchivementsWindow() override;

    std::string WindowsName() const override { return "AchivementsWindow"; }

    // In the order of the pilot's achievement collection: entry i belongs to achievement i.
    const std::vector<core::Ref<AchivementBlock>>& blocks() const { return _achivementBlocks; }
    Nimbra::UI::ScrollingZoneVertical& achievHolder() const { return *_achievHolder; }

protected:
    void SetUp() override;

private:
    core::Ref<Helpers::TitleLine> _titleLine;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _achievHolder;
    core::Ref<AchivementsRank> _tasksRank;
    std::vector<core::Ref<AchivementBlock>> _achivementBlocks;
};

} // namespace Tarvok::GUI::Components
