/*
 * Counts down to an instant of server time and writes what is left into a child label. StartTimer
 * stores the target; from then on Update compares the remaining whole seconds with those last
 * handled, redraws and raises the tick on a change, and ends in StopTimer once the remainder is
 * negative. The wording comes from GetTimerString and GetOpenTime, which are static and keep no
 * state. The label is created in SetUp, so the methods that touch it need SetUp to have run.
 */
#include "presentation/kit/timer/ExpireTimer.h"

#include "core/Deferred.h"
#include "core/text/Format.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;

namespace {

constexpr float kTextSizePoints = 32.0f;

// Pads a single digit with a zero: 7 gives "07", 12 stays "12".
std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

int ServerNow() { return Nimbra::FApplication::Time().ServerTime(); }

} // namespace

ExpireTimer::ExpireTimer(bool showIcon, std::optional<std::string> formated, TimerStringType timerType,
                         float iconSize, float iconVOffsetPoints, float iconHOffsetPoints)
    : _iconSizeFactor(iconSize)
    , _timerType(timerType)
    , _showIcon(showIcon)
    , _formated(std::move(formated))
    , iconVOffsetPoints_(iconVOffsetPoints)
    , iconHOffsetPoints_(iconHOffsetPoints) {}

ExpireTimer::~ExpireTimer() = default;

void ExpireTimer::SetUp() {
    Chain::SetUp();
    // The name keeps the Cyrillic letter of the original layout names.
    SetName("expireTimer\u0430 " + std::to_string(iUID()));
    visualTimer_ = UI::New<IconedLabel>(UIParams::mainFont(), UI::Unit(kTextSizePoints, UI::UnitType::points),
                                        UI::TextAlign::center, UI::TextVAlign::middle);
    // The label starts fully transparent, so a timer that is already counting stays unseen until
    // Appear fades it in.
    visualTimer_->Style("center:0;middle:0;size:100%;opacity:0;").AppendTo(*this);
    if (_showIcon) {
        visualTimer_->SetIconedText(IconedLabel::kIconMarker,
                                    UI::Atlas::Sprite("main", "icon.timer") * _iconSizeFactor,
                                    UI::Unit(iconVOffsetPoints_, UI::UnitType::points),
                                    UI::Unit(iconHOffsetPoints_, UI::UnitType::points));
        // The icon has an opacity of its own, so it is zeroed here and then faded alongside the
        // label in Appear and Desappear.
        if (UI::TexturedRect* icon = visualTimer_->Icon()) icon->SetOpacity(0.0f);
    }
}

ExpireTimer& ExpireTimer::TextSetting(UI::Unit size, UI::TextAlign align, UI::TextVAlign vAlign) {
    visualTimer_->SetFontSize(size);
    visualTimer_->SetAlign(align);
    visualTimer_->SetVAlign(vAlign);
    return *this;
}

ExpireTimer& ExpireTimer::TextSetting(core::Ref<UI::Font> font, UI::Unit size, UI::TextAlign align,
                                      UI::TextVAlign vAlign) {
    visualTimer_->SetFont(std::move(font));
    return TextSetting(size, align, vAlign);
}

// May be called again on a running or stopped timer. Clearing the last handled value makes the
// next Update redraw for any remainder other than 0.
void ExpireTimer::StartTimer(int toTime) {
    _toTime = toTime;
    _lastDeltaTime = 0;
    isTimerStopped = false;
}

// The flag and the end text are set before the signal goes out, so a handler that calls StartTimer
// is not overruled afterwards.
void ExpireTimer::StopTimer() {
    isTimerStopped = true;
    visualTimer_->SetText(Localization::GetString(kTimeOutKey), true);
    onTimerStopping.Raise();
}

void ExpireTimer::Appear() {
    FadeTo(*visualTimer_, 1.0f, UIParams::appearTime);
    if (UI::TexturedRect* icon = visualTimer_->Icon()) FadeTo(*icon, 1.0f, UIParams::appearTime);
}

void ExpireTimer::Desappear() {
    FadeTo(*visualTimer_, 0.0f, UIParams::appearTime);
    if (UI::TexturedRect* icon = visualTimer_->Icon()) FadeTo(*icon, 0.0f, UIParams::appearTime);
}

// Works from the stored target, not from the value Update computed. The format text wraps the
// finished time string, and the icon marker is put in front last, so the icon leads the whole
// text.
void ExpireTimer::UpdateVisualTimer() {
    std::string text = GetTimerString(_toTime, _timerType);
    if (_formated) text = core::Format(*_formated, text);
    if (_showIcon) {
        visualTimer_->UpdateIconedText(IconedLabel::kIconMarker + text);
    } else {
        visualTimer_->SetText(text, true);
    }
}

void ExpireTimer::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (isTimerStopped || IsRemoved()) return;
    const int remaining = _toTime - ServerNow();
    _deltaTime = remaining;
    // The clock counts whole seconds, so frames within the same second stop here without a redraw
    // or a tick.
    if (remaining == _lastDeltaTime) return;
    // A handler may remove this timer, its window with it.
    core::Ref<ExpireTimer> keep(this);
    UpdateVisualTimer();
    onTimerTick.Raise();
    _lastDeltaTime = remaining;
    // Zero still counts as running. With a target of 100, server time 100 shows zero seconds; at
    // 101 the remainder is -1, so "-" is drawn, the tick is raised, and StopTimer puts the end
    // text in its place.
    if (remaining < 0) StopTimer();
}

std::string ExpireTimer::GetTimerString(int time, TimerStringType type) {
    const int remaining = time - ServerNow();
    if (remaining < 0) return "-";
    return GetOpenTime(remaining, false, type);
}

// Takes a duration, not an instant. The parts are remainders below the next larger unit: 93784
// splits into d 1, h 2, m 3, s 4.
std::string ExpireTimer::GetOpenTime(int time, bool stopped, TimerStringType type) {
    const int d = time / SECONDS_IN_DAY;
    const int h = time % SECONDS_IN_DAY / SECONDS_IN_HOUR;
    const int m = time % SECONDS_IN_HOUR / SECONDS_IN_MINUT;
    const int s = time % SECONDS_IN_MINUT;
    if (type == TimerStringType::numbersOnly) return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    if (type != TimerStringType::lettersAndNumbers) return {};
    auto text = [](const char* key, auto... args) {
        return core::Format(Localization::GetString(key), args...);
    };
    // The tests run from the longest span down, so each one relies on those above having failed.
    // 300000 gives 3 days alone, while 180000 gives 2 days and 2 hours.
    if (time >= 3 * SECONDS_IN_DAY) return text("timer.days", d);
    if (time >= 2 * SECONDS_IN_DAY) return text("timer.days&hours", d, h);
    if (time >= SECONDS_IN_DAY) {
        // Past a day and short of two the count goes on in hours: 25 to 47.
        const int hours = time / SECONDS_IN_HOUR;
        // Minutes are left out up to the 25th hour and in the first minute of each later hour:
        // 89000 gives 24 hours, 90060 gives 25 hours and 1 minute.
        if (time % SECONDS_IN_HOUR < SECONDS_IN_MINUT || time < SECONDS_IN_DAY + SECONDS_IN_HOUR)
            return text("timer.hours", hours);
        return text("timer.hours&minuts", hours, m);
    }
    if (time >= SECONDS_IN_HOUR) {
        if (time % SECONDS_IN_HOUR < SECONDS_IN_MINUT) return text("timer.hours", h);
        return text("timer.hours&minuts", h, m);
    }
    if (time >= SECONDS_IN_MINUT) {
        // Only a stopped display drops zero seconds: 300 reads as 5 minutes when stopped, and as 5
        // minutes 0 seconds while running.
        if (stopped && s == 0) return text("timer.minuts", m);
        return text("timer.minuts&seconds", m, s);
    }
    return text("timer.seconds", s);
}

} // namespace Tarvok::GUI::Helpers
