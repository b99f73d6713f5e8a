#pragma once
// A four-row panel of the fitted jet's stats, caption left and value right: firepower,
// defence, magnet and agility. The first, second and fourth follow the fitting; the
// magnet row shows a fixed figure. No screen shows it today.
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <array>

namespace Tarvok::Progress {
class Fitting;
}

namespace Tarvok::GUI::Components {

class JetStatBlock : public Nimbra::UI::Chain<JetStatBlock, Nimbra::UI::Panel> {
public:
    static constexpr int kRows = 4;
    static constexpr float kFirstRowTopPoints = 56.0f;
    static constexpr float kRowStepPoints = 42.0f;

    explicit JetStatBlock(Progress::Fitting& fitting);
    ~JetStatBlock() override;

    Nimbra::UI::Label& caption(int row) const { return *captions_.at(static_cast<size_t>(row)); }
    Nimbra::UI::Label& value(int row) const { return *values_.at(static_cast<size_t>(row)); }

protected:
    void SetUp() override;

private:
    Progress::Fitting& fitting_;
    std::array<core::Ref<Nimbra::UI::Label>, kRows> captions_, values_;
};

} // namespace Tarvok::GUI::Components
