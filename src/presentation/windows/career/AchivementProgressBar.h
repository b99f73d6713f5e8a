#pragma once
// A progress bar over a range with its "{0}/{1}" text: the fill is clipped by a holder
// whose width is the share reached, so the fill's own shape never squeezes. Also the
// home screen's rank bar.
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::GUI::Components {

class AchivementProgressBar : public Nimbra::UI::Chain<AchivementProgressBar, Nimbra::UI::StretchHorizontal> {
public:
    static constexpr float kWidth = 502.0f;

    AchivementProgressBar(int progress, int minValue, int maxValue);
    ~AchivementProgressBar() override;

    // A progress above the maximum counts as the maximum; below the minimum the fill
    // is empty. An empty range has no share and shows an empty fill.
    void SetProgress(int progress, int minValue, int maxValue, bool animated);
    void SetProgress(int progress, bool animated) { SetProgress(progress, _minValue, _maxValue, animated); }
    void Appear();
    void Desappear();

    int progress() const { return _progress; }
    // The share reached, in percent of the width.
    float FillPercent() const;
    Nimbra::UI::Label& progressLabel() const { return *_progressLabel; }
    Nimbra::UI::Rect& barHolder() const { return *_barHolder; }

protected:
    void SetUp() override;

private:
    int _progress, _minValue, _maxValue;
    core::Ref<Nimbra::UI::Label> _progressLabel;
    core::Ref<Nimbra::UI::Rect> _barHolder;
    core::Ref<Nimbra::UI::StretchHorizontal> _bar;
};

} // namespace Tarvok::GUI::Components
