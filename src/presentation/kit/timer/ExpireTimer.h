#pragma once
// The label that counts down to an instant of server time: it redraws once per
// second of remaining time in words and numbers or as hh:mm:ss, optionally behind a
// clock icon and inside a format text, raises onTimerTick on every redraw and
// onTimerStopping once the time has run out, and then shows "TIME OUT".
#include "core/Signal.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/elements/Rect.h"
#include "ui/text/layout/TextEnums.h"

#include <optional>
#include <string>

namespace Nimbra::UI {
class Font;
}

namespace Tarvok::GUI::Helpers {

enum class TimerStringType : int { lettersAndNumbers = 0, numbersOnly = 1 };

class ExpireTimer : public Nimbra::UI::Chain<ExpireTimer, Nimbra::UI::Rect> {
public:
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr int SECONDS_IN_MINUT = 60;
    // The string of the end text, "TIME OUT" in English.
    static constexpr const char* kTimeOutKey = "timer.timeout";

    ExpireTimer(bool showIcon, std::optional<std::string> formated, TimerStringType timerType, float iconSize,
                float iconVOffsetPoints, float iconHOffsetPoints);
    ~ExpireTimer() override;

    ExpireTimer& TextSetting(Nimbra::UI::Unit size, Nimbra::UI::TextAlign align,
                             Nimbra::UI::TextVAlign vAlign);
    ExpireTimer& TextSetting(core::Ref<Nimbra::UI::Font> font, Nimbra::UI::Unit size,
                             Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign vAlign);
    void StartTimer(int toTime);
    void StopTimer();
    void Appear();
    void Desappear();
    void UpdateVisualTimer();

    bool isTimerStopped = true;
    core::Signal<> onTimerTick;
    core::Signal<> onTimerStopping;

    IconedLabel& visualTimer() const { return *visualTimer_; }

    // The remaining time to `time` in server seconds, or "-" when it has passed.
    static std::string GetTimerString(int time, TimerStringType type);
    static std::string GetOpenTime(int time, bool isTimerStopped, TimerStringType type);

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    float _iconSizeFactor;
    TimerStringType _timerType;
    bool _showIcon;
    std::optional<std::string> _formated;
    core::Ref<IconedLabel> visualTimer_;
    int _toTime = 0;
    int _deltaTime = 0;
    int _lastDeltaTime = 0;
    float iconVOffsetPoints_, iconHOffsetPoints_;
};

} // namespace Tarvok::GUI::Helpers
