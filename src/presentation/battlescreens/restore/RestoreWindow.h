#pragma once
// The second chance after the jet's first loss: an advert brings it back with a
// quarter of its armour, 5 gold with all of it, under a count-down that declines on
// its own. The choice goes into the player's control record, which the front end
// sends once; the window goes when the level leaves its waiting state.
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/drawables/Arc.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::GUI::Components {

class RestoreWindow;

// The ring count-down: shows 5 for half a second, then each second down to 0.
class RestoreTimer : public Nimbra::UI::QuadApi<RestoreTimer> {
public:
    RestoreTimer(int secondCount, std::function<void()> endTimerAction);

    void StartTimer();
    void StopTimer() { _start = false; }
    void ContinueTimer() { _start = true; }
    void Appear();
    void Update(float deltaSeconds) override;

    bool Counting() const { return _start; }
    float SecondsLeft() const { return _currentSecondsLeft; }
    Nimbra::UI::Label& timerLabel() const { return *_timerLabel; }
    Nimbra::UI::Arc& progressArc() const { return *_progressArc; }

protected:
    void SetUp() override;

private:
    int _secondCount;
    std::function<void()> _endTimerAction;
    bool _start = false;
    bool _started = false;
    std::string _currentSecondsString;
    float _currentSecondsLeft = 0.0f;
    core::Ref<Nimbra::UI::Label> _timerLabel;
    core::Ref<Nimbra::UI::TexturedRect> _progressCircle;
    core::Ref<Nimbra::UI::Arc> _progressArc;
};

class AdvRestoreButton : public Nimbra::UI::Chain<AdvRestoreButton, LabelButton> {
public:
    explicit AdvRestoreButton(RestoreWindow& restoreWindow);
    void Appear() override;
    void Desappear() override;

protected:
    void SetUp() override;

private:
    core::Weak<RestoreWindow> _restoreWindow;
    core::Ref<Nimbra::UI::TexturedRect> _advIcon;
};

class GoldRestoreButton : public Nimbra::UI::Chain<GoldRestoreButton, LabelButton> {
public:
    explicit GoldRestoreButton(RestoreWindow& restoreWindow);
    void Appear() override;
    void Desappear() override;

protected:
    void SetUp() override;

private:
    core::Weak<RestoreWindow> _restoreWidow;
    core::Ref<Tarvok::GUI::Helpers::IconedLabel> _priceLabel;
};

class RestoreWindow : public Nimbra::UI::QuadApi<RestoreWindow> {
public:
    static constexpr int OFFER_TIME = 5;
    static constexpr int RESPAWN_COST = 5;
    static constexpr const char* PLACING_NAME = "Battle.Resurrection";
    static constexpr int kDepth = 700;

    explicit RestoreWindow(Tarvok::Battle::FrontEnd::LevelFrontEnd& levelFront);
    ~RestoreWindow() override;

    void SetPlayerChoose(uint8_t choice);
    // The decline: the jet is lost.
    void RestoreTimerEndAction();
    void StopRestoreTimer() { _timer->StopTimer(); }
    void ResumeRestoreTimer() { _timer->ContinueTimer(); }

    // The two ways back, as the buttons run them.
    void StartAdvert();
    void PayGold();
    // Whether a choice can still be made: the window is up, the level waits and
    // nothing was chosen yet.
    bool ChoiceOpen() const;

    RestoreTimer& timer() const { return *_timer; }
    AdvRestoreButton& advButton() const { return *_advRestoreButton; }
    GoldRestoreButton& goldButton() const { return *_goldRestoreButton; }

protected:
    void SetUp() override;

private:
    void StartShowAnimation();

    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _levelFr;
    core::Ref<RestoreTimer> _timer;
    core::Ref<Nimbra::UI::TexturedRect> _nurseImage, _nurseGlowBack;
    core::Ref<Nimbra::UI::StretchVertical> _canvas;
    core::Ref<Nimbra::UI::TexturedRect> _canvasGlowBack;
    core::Ref<Nimbra::UI::Label> _titleLabel, _desc25Label, _desc100Label;
    core::Ref<AdvRestoreButton> _advRestoreButton;
    core::Ref<GoldRestoreButton> _goldRestoreButton;
    bool _chosen = false;
};

} // namespace Tarvok::GUI::Components
