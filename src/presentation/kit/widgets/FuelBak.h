#pragma once
// The fuel tank of the fuel window: one segment per unit of the maximum, filled up
// to the current fuel, and beside the next segment to fill a marker with a glow, an
// arrow and the count-down to the next restored unit. It follows the fuel state
// until it is removed.
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace Nimbra::UI {
class StretchVertical;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class FuerState;
}

namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::GUI {

class FuelBak : public Nimbra::UI::Chain<FuelBak, Nimbra::UI::Rect> {
public:
    static constexpr float FUEL_BAR_OFFSET = 38.0f;

    // The player's tank.
    FuelBak();
    explicit FuelBak(Progress::FuerState& fuel);
    ~FuelBak() override;

    void Appear();

    int partCount() const { return static_cast<int>(_parts.size()); }
    Nimbra::UI::TexturedRect& part(int index) const { return *_parts.at(static_cast<size_t>(index)); }
    Nimbra::UI::Element& timerHolder() const { return *timerHolder_; }
    Nimbra::UI::StretchVertical& border() const { return *bakBorder_; }
    Helpers::ExpireTimer& timerLabel() const { return *timerLabel_; }

protected:
    void SetUp() override;

private:
    void OnMax(int max);
    void OnCount(int count);
    void Fill();

    core::Ref<Nimbra::Common::IObservableValueProvider<int>> count_, max_, restoreTime_;
    core::Ref<Nimbra::UI::StretchVertical> bakBorder_;
    std::vector<core::Ref<Nimbra::UI::TexturedRect>> _parts;
    core::Ref<Nimbra::UI::Rect> timerHolder_;
    core::Ref<Nimbra::UI::TexturedRect> timerGlow_, arrow_;
    core::Ref<Helpers::ExpireTimer> timerLabel_;
};

} // namespace Tarvok::GUI
