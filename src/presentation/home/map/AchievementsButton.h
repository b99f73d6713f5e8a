#pragma once
// The map's career button at the upper left: the player's rank insignia, a title and
// the progress towards the next rank. While some achievement stage is complete and
// not yet taken a notice mark blinks on it; a tap opens the achievements window.
#include "framework/common/Timer.h"
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class IPlayerRank;
class IRangInfoProvider;
struct RankProgress;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Base {

class AchievementsButton : public Nimbra::UI::Chain<AchievementsButton, Nimbra::UI::Rect>,
                           public GUI::Components::IInteractable {
public:
    static constexpr float kBlinkPeriodSeconds = 0.8f;
    static constexpr float kRankIconScale = 0.75f;

    AchievementsButton();
    ~AchievementsButton() override;

    void Appear();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Nimbra::UI::TexturedRect& rankIcon() const { return *_rankIcon; }
    Nimbra::UI::TexturedRect& noticeMark() const { return *_noticeMarkIcon; }
    GUI::Components::AchivementProgressBar& progressBar() const { return *_progressBar; }
    bool Blinking() const { return static_cast<bool>(_timer); }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void BaseInit();
    void CreateElements();
    void BindData();

    void ProcessLevel(int level);
    void ProcessProgress(const Progress::RankProgress& progress);
    void ProcessComplitedAchiev(bool any);
    void Notify();
    void Unnotify();
    void Blink();

    core::Ref<Nimbra::Common::Timer> _timer;
    core::Ref<Nimbra::UI::TexturedRect> _rankIcon;
    core::Ref<Nimbra::UI::Label> _nameLabel;
    core::Ref<GUI::Components::AchivementProgressBar> _progressBar;
    core::Ref<Nimbra::UI::TexturedRect> _noticeMarkIcon;
    Progress::IPlayerRank* _rank = nullptr;
    Progress::IRangInfoProvider* _rankProvider = nullptr;
    GUI::Components::TapController* _tapController = nullptr;
};

} // namespace Tarvok::Emvironments::Base
