/*
 * Lays the rows out over a background sprite and connects them to the fitting's observables. SetUp
 * walks kRowsTable, whose order is also the index into captions_ and values_, and the bindings at
 * its end pick their labels by that index. The label Refs are filled in SetUp, so caption() and
 * value() need it to have run.
 */
#include "presentation/windows/stats/JetStatBlock.h"

#include "core/Log.h"
#include "domain/progress/fitting/Fitting.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

struct Row {
    const char* captionName;
    const char* captionID;
    const char* valueName;
    const char* initial;
};
// The row order ties this table to the bindings in SetUp: moving an entry means changing the index
// used there.
constexpr Row kRowsTable[JetStatBlock::kRows] = {
    {"firePowerLabel", "hangar.jetstats.firepower", "firePowerValue", "150"},
    {"defenceLabel", "hangar.jetstats.defence", "defenceValue", "190"},
    {"magnetLabel", "hangar.jetstats.magnet", "magnetValue", "35"},
    {"agilityLabel", "hangar.jetstats.agility", "agilityValue", "80"},
};
} // namespace

JetStatBlock::JetStatBlock(Progress::Fitting& fitting)
    : Chain(Points(115))
    , fitting_(fitting) {}

JetStatBlock::~JetStatBlock() = default;

void JetStatBlock::SetUp() {
    Chain::SetUp();
    SetSprite(UI::Atlas::Get("main")["hangar.stat.back"], UI::Unit(115.0f))
        .SetName("JetStatBlock")
        .Style("width:387;height:269;z-index:10;");
    for (int i = 0; i < kRows; ++i) {
        const Row& row = kRowsTable[i];
        // Row i starts at 56 + 42 * i, so the four rows sit at 56, 98, 140 and 182; the cast keeps
        // decimals out of the style string.
        const std::string top =
            "top:" + std::to_string(static_cast<int>(kFirstRowTopPoints + kRowStepPoints * i)) + ";";
        auto make = [&](const char* name, UI::TextAlign align, const std::string& style) {
            core::Ref<UI::Label> label =
                UI::New<UI::Label>(UIParams::mainFont(), Points(27), align, UI::TextVAlign::top);
            label->Style(style).SetName(name).AppendTo(*this);
            label->SDF_SetThreshold(0.3f, 0.5f);
            return label;
        };
        captions_[static_cast<size_t>(i)] =
            make(row.captionName, UI::TextAlign::left, "width:100%;" + top + "left:56;");
        // Localized once: the panel does not follow a change of language.
        captions_[static_cast<size_t>(i)]->SetText(Nimbra::Common::Localization::GetString(row.captionID));
        values_[static_cast<size_t>(i)] =
            make(row.valueName, UI::TextAlign::right, "width:100%;" + top + "right:56;");
        // This text stands until an observer overwrites it; row 2 has no binding and keeps its 35.
        values_[static_cast<size_t>(i)]->SetText(row.initial);
    }
    // The callback holds a plain reference, so the label must live as long as the binding; values_
    // keeps a Ref to it.
    auto show = [](UI::Label& label) {
        return [&label](int value) { label.SetText(std::to_string(value)); };
    };
    BindWhileAlive(*this, fitting_.AttackPower(), show(*values_[0]));
    BindWhileAlive(*this, fitting_.HitPints(), show(*values_[1]));
    BindWhileAlive(*this, fitting_.Agility(), [label = values_[3].Get()](int value) {
        label->SetText(std::to_string(value));
        core::Log::Message("This is aglity! {}", value);
    });
}

} // namespace Tarvok::GUI::Components
