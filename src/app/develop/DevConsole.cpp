/*
 * Draws a console of recent diagnostic reports over the active GUI and decides from keys and
 * finger paths when it opens and closes. ShowConsole makes the window, fills its lines from the
 * stored reports and sets them out; while it is open, a new report takes over the top line, which
 * moves to the bottom. A tap on a line that has a report opens it in a panel inside the console
 * window. Everything works on one static state, whose list of lines runs from the bottom up, so
 * index 0 must stay the newest.
 */
#include "app/develop/DevConsole.h"

#include "core/Statics.h"
#include "engine/input/Key.h"
#include "framework/FApplication.h"
#include "framework/develop/DevTools.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

#include <cmath>

namespace app {

namespace {

using namespace Nimbra::UI;
using Nimbra::Develop::DevTools;
using Nimbra::Develop::Report;
using Nimbra::Develop::ReportLevel;

constexpr float kFirstLineOfHeight = 0.12f;
// Slightly more than the 0.08 line height in kLineStyle, to leave a thin gap between neighbours;
// change the two together.
constexpr float kLineStepOfHeight = 0.081f;
constexpr float kGestureTopOfHeight = 0.3f;
constexpr float kGestureBottomOfHeight = 0.7f;
constexpr int kOpenFingers = 3;
const core::Vec4 kOddLine{1.0f, 1.0f, 1.0f, 0.1f};

struct State {
    core::Ref<TexturedRect> consoleWindow;
    core::Ref<TexturedRect> fullDescription;
    core::List<core::Ref<DevConsole::LogLine>> logLines;
    bool holdsKeys = false;
};
State gState;
const core::ResetHook kReset([] { gState = State{}; });

core::Vec4 LevelColor(ReportLevel level) {
    switch (level) {
    case ReportLevel::error:
    case ReportLevel::critical:
        return {0.9f, 0.0f, 0.0f, 1.0f};
    case ReportLevel::warning:
        return {0.9f, 0.6f, 0.0f, 1.0f};
    case ReportLevel::log:
        // Leaves the switch for the grey below, which also serves a value outside the listed
        // levels.
        break;
    }
    return {0.8f, 0.8f, 0.8f, 1.0f};
}

core::Ref<Label> ConsoleLabel(float sizeOfHeight, TextAlign align = TextAlign::left) {
    auto label = New<Label>(Font::Get(), Unit::SH(sizeOfHeight), align, TextVAlign::top);
    label->SDF_SetThreshold(Label::kDefaultSmooth, Label::kDefaultThreshold);
    // Labels let taps through to the line or the close box that carries the handler.
    label->IgnoreEvents(true);
    return label;
}

float ScreenHeight() { return static_cast<float>(CameraGUI::height()); }

// A finger lifted in this frame no longer counts, so a swipe has to reach its end zone while still
// touching.
bool Down(const FingerTouchState& f) {
    return f.state != FingerState::inactive && f.state != FingerState::touchEnded;
}

} // namespace

void DevConsole::LogLine::SetUp() {
    QuadApi::SetUp();
    Style(kLineStyle);
    headerLabel_ = ConsoleLabel(0.035f);
    // The text sits 0.03 screen heights in from the line's top and bottom edges.
    headerLabel_->Width(Unit(100.0f, UnitType::percent))
        .Height(Unit(100.0f, UnitType::percent))
        .Padding(StyleRect(0.0f, 0.03f, 0.0f, 0.03f, UnitType::screenHeight));
    headerLabel_->AppendTo(*this);
    // The line stores this handler itself, so a strong reference to the line would form a cycle
    // and keep it alive. A blank line has no report and ignores the tap.
    OnTap([weak = core::Weak<LogLine>(this)] {
        if (LogLine* line = weak.Get(); line && line->report()) ShowFullReport(*line->report());
    });
}

Label& DevConsole::LogLine::headerLabel() const { return *headerLabel_; }

// Keeps its own copy, so later taps do not depend on the caller's report. A null or empty one
// blanks the line, and report() then returns null.
void DevConsole::LogLine::Show(const Report* report) {
    hasReport_ = report && !report->Empty();
    report_ = hasReport_ ? *report : Report();
    headerLabel_->SetText(hasReport_ ? report_.header : std::string());
    headerLabel_->SetColorFilling(LevelColor(report_.level), FontColorFilling::solid);
}

void DevConsole::Install() {
    DevTools::SetGestureHook([] { CheckGestures(); });
    DevTools::SetConsoleListener([](const Report& report) { OnReport(report); });
}

bool DevConsole::HoldsKeys() { return gState.holdsKeys; }

// A window can be removed while gState still refers to it, so holding the reference is not enough
// to count as shown.
bool DevConsole::Shown() { return gState.consoleWindow && !gState.consoleWindow->IsRemoved(); }

void DevConsole::ShowConsole() {
    if (Shown()) return;
    GUI* gui = GUI::Active();
    if (!gui || gui->removed()) return;
    gState.consoleWindow =
        New<TexturedRect>()->Style(kPanelStyle).SetName("DevConsole").AppendTo(gui->RootNode()).Ref();
    BildLogStrings();
    DevTools::SetConsoleShown(true);
}

void DevConsole::HideConsole() {
    // The report panel is a child of the console window, so it is released before its parent.
    GUI::Release(gState.fullDescription);
    GUI::Release(gState.consoleWindow);
    gState.logLines.clear();
    DevTools::SetConsoleShown(false);
}

void DevConsole::BildLogStrings() {
    gState.logLines.clear();
    // Reports() has to supply at least kLines entries, newest first: line i takes entry i, and
    // OnReport later puts newer ones in at index 0.
    const auto& reports = DevTools::Reports();
    for (int i = 0; i < kLines; ++i) {
        auto line = New<LogLine>();
        // The tint stays with the line object when OnReport rotates the list. Because kLines is
        // even, tinted and plain lines still alternate after the last one moves to the front.
        if (i % 2 == 1) line->SetColor(kOddLine);
        line->AppendTo(*gState.consoleWindow);
        line->Show(&reports[static_cast<size_t>(i)]);
        gState.logLines.push_back(line);
    }
    RepositionLogStrings();
}

void DevConsole::RepositionLogStrings() {
    const float h = ScreenHeight();
    // Truncated so that the lines are a whole step apart: at a height of 2532 the step is 205
    // (from 205.09), which puts the first line at about 303.8 and the second at about 508.8.
    const float step = std::trunc(kLineStepOfHeight * h);
    for (size_t i = 0; i < gState.logLines.size(); ++i)
        gState.logLines[i]->Bottom(Unit(kFirstLineOfHeight * h + static_cast<float>(i) * step));
}

void DevConsole::OnReport(const Report& report) {
    if (!Shown() || gState.logLines.empty()) return;
    // The top line is reused as the new bottom one; the others move up by one.
    core::Ref<LogLine> reused = gState.logLines.back();
    gState.logLines.pop_back();
    gState.logLines.insert(gState.logLines.begin(), reused);
    reused->Show(&report);
    RepositionLogStrings();
}

const core::List<core::Ref<DevConsole::LogLine>>& DevConsole::Lines() { return gState.logLines; }

void DevConsole::CheckGestures() {
    // Taken before any key is handled, so it stays true for the frame in which the back key closes
    // the console, and HoldsKeys still claims that press.
    gState.holdsKeys = Shown();
    GUI* gui = GUI::Active();
    if (!gui) return;
    // A desktop has no three fingers to swipe with: its console key opens it, and that
    // key or the back key (Esc) closes it again. While it is open the back key is its
    // own, so the screen under it does not act on the same press.
    if (Nimbra::FApplication::KeyWentDown(engine::Key::Console)) {
        if (Shown())
            HideConsole();
        else
            ShowConsole();
        return;
    }
    if (Shown() && Nimbra::FApplication::KeyWentDown(engine::Key::Back)) {
        HideConsole();
        return;
    }
    const float h = ScreenHeight();
    int down = 0;
    // Also true when no finger is down, so it means something only together with the finger count.
    bool allFromTop = true;
    const FingerTouchState* only = nullptr;
    for (const auto& finger : gui->GetTouhes()) {
        if (!finger || !Down(*finger)) continue;
        ++down;
        only = finger.get();
        // Positions grow downwards. On a screen 1000 high, a finger must have started above 300
        // and be below 700 now; one finger that fails this rules out the whole gesture.
        if (!(finger->startPosition.y < kGestureTopOfHeight * h &&
              finger->position.y > kGestureBottomOfHeight * h))
            allFromTop = false;
    }
    if (Shown()) {
        // With exactly one finger down, only is set and points to that finger. The path is the
        // opening one reversed: from below 700 to above 300 on a screen 1000 high.
        if (down == 1 && only->position.y < kGestureTopOfHeight * h &&
            only->startPosition.y > kGestureBottomOfHeight * h)
            HideConsole();
    } else if (down == kOpenFingers && allFromTop) {
        ShowConsole();
    }
}

bool DevConsole::FullReportShown() { return gState.fullDescription && !gState.fullDescription->IsRemoved(); }

void DevConsole::HideFullReport() { GUI::Release(gState.fullDescription); }

void DevConsole::ShowFullReport(const Report& report) {
    // The old panel goes first, so there is at most one. The new panel hangs on the console
    // window, hence the check that follows.
    HideFullReport();
    if (!Shown()) return;
    using namespace Nimbra::UI::literals;
    gState.fullDescription = New<TexturedRect>()
                                 ->SetColor({0.0f, 0.0f, 0.0f, 0.5f})
                                 .Size(100_pc, 100_pc)
                                 .ZIndex(50)
                                 .AppendTo(*gState.consoleWindow)
                                 .Ref();
    auto frame = New<TexturedRect>()
                     ->SetColor({0.6f, 0.6f, 0.6f, 1.0f})
                     .Size(100_pc, Unit::SH(0.8f))
                     .Middle(0_pt)
                     .Padding(StyleRect(0.1f, 0.0f, 0.1f, 0.0f, UnitType::screenHeight))
                     .ZIndex(50)
                     .AppendTo(*gState.fullDescription)
                     .Ref();
    auto inner = New<TexturedRect>()
                     ->SetColor({0.25f, 0.25f, 0.25f, 1.0f})
                     .Size(100_pc, 100_pc)
                     .Padding(StyleRect(3.0f, 3.0f, 3.0f, 3.0f, UnitType::pixel))
                     .AppendTo(*frame)
                     .Ref();
    auto bar = New<TexturedRect>()
                   ->SetColor({1.0f, 1.0f, 1.0f, 0.133f})
                   .Size(100_pc, Unit::SH(0.065f))
                   .Top(0_pt)
                   .AppendTo(*inner)
                   .Ref();
    ConsoleLabel(0.043f)
        ->SetText(report.header)
        .Size(100_pc, 100_pc)
        .Padding(StyleRect(0.07f, 0.0f, 0.07f, 0.0f, UnitType::screenHeight))
        .AppendTo(*bar);
    // Fully transparent, yet it is the tap target; the [X] label added to it ignores events.
    auto close = New<TexturedRect>()
                     ->SetColor({1.0f, 1.0f, 1.0f, 0.0f})
                     .Size(Unit::SH(0.065f), Unit::SH(0.065f))
                     .Right(0_pt)
                     .Middle(0_pt)
                     .SetName("DevConsoleClose")
                     .OnTap([] { HideFullReport(); })
                     .AppendTo(*bar)
                     .Ref();
    ConsoleLabel(0.045f, TextAlign::center)
        ->SetText("[X]")
        .Size(100_pc, 100_pc)
        .Top(Unit::SH(0.001f))
        .AppendTo(*close);
    // The inset of 0.08 screen heights starts the text below the title bar, which takes up 0.065.
    ConsoleLabel(0.038f)
        ->SetText(report.content)
        .SetMultyline(true)
        .SetLineHeight(1.1f)
        .SetColorFilling({0.66f, 0.66f, 0.66f, 1.0f}, FontColorFilling::solid)
        .Size(100_pc, 100_pc)
        .Padding(StyleRect(0.03f, 0.08f, 0.03f, 0.0f, UnitType::screenHeight))
        .AppendTo(*inner);
}

} // namespace app
