#pragma once
// The hidden in-game console: a three-finger swipe down from the top, or the console
// key (F1 on the desktop), shows the last twenty reports, newest at the bottom,
// coloured by level, above every other screen; a tap on one shows it in full; a
// one-finger swipe up from the bottom, the console key again or the back key (Esc)
// hides the console.
#include "core/List.h"
#include "core/Ref.h"
#include "framework/develop/Report.h"
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {
class Label;
}

namespace app {

class DevConsole {
public:
    static constexpr int kLines = 20;
    static constexpr const char* kPanelStyle = "width:100%;height:100%;color:#444;z-index:1000;";
    static constexpr const char* kLineStyle = "width:100%;height:0.08sh;color:#fff0;";

    // One line of the console: a report's header in its level's colour.
    class LogLine : public Nimbra::UI::QuadApi<LogLine> {
    public:
        void Show(const Nimbra::Develop::Report* report);
        const Nimbra::Develop::Report* report() const { return hasReport_ ? &report_ : nullptr; }
        Nimbra::UI::Label& headerLabel() const;

    protected:
        void SetUp() override;

    private:
        core::Ref<Nimbra::UI::Label> headerLabel_;
        Nimbra::Develop::Report report_;
        bool hasReport_ = false;
    };

    // Hooks the console into the diagnostics: its gestures each frame and new reports
    // while it is shown.
    static void Install();
    static void ShowConsole();
    static void HideConsole();
    static bool Shown();
    // Whether the console was open as this frame's keys were read: the back key of
    // such a frame is the console's.
    static bool HoldsKeys();
    static void ShowFullReport(const Nimbra::Develop::Report& report);
    static void HideFullReport();
    static bool FullReportShown();

    // Public for tests: the console's lines from the bottom, and its gestures.
    static const core::List<core::Ref<LogLine>>& Lines();
    static void CheckGestures();

private:
    static void BildLogStrings();
    static void RepositionLogStrings();
    static void OnReport(const Nimbra::Develop::Report& report);
};

} // namespace app
