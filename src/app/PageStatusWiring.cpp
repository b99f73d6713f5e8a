#include "app/PageStatusWiring.h"

#include "app/Application.h"
#include "battle/screens/environment/BattleEnvironment.h"
#include "battle/view/level/LevelFrontEnd.h"
#include "engine/Engine.h"
#include "engine/platform/PageStatus.h"
#include "engine/platform/Platform.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "ui/gui/GUI.h"

#include <fmt/format.h>
#include <string>

namespace app {

namespace {

// "BattleEnvironment 2" (the level's state), "BaseEnvironment", or "none".
std::string CurrentStatus() {
    using namespace Nimbra;
    if (!FApplication::HasEnvironments()) return "none";
    Environments::Environment* current = FApplication::Environments().Current();
    if (!current) return "none";
    std::string status = current->TypeName();
    if (auto* battle = dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(current)) {
        Tarvok::Battle::FrontEnd::LevelFrontEnd* front = battle->Started() ? battle->LevelFront() : nullptr;
        status += front ? fmt::format(" {}", static_cast<int>(front->State().Value())) : " loading";
    }
    return status;
}

Nimbra::UI::Element* FindShown(Nimbra::UI::Element& element, std::string_view name) {
    if (!element.realVisible() || element.IsRemoved()) return nullptr;
    if (element.name() == name) return &element;
    for (Nimbra::UI::Element* child = element.firstChild(); child; child = child->nextElement())
        if (Nimbra::UI::Element* found = FindShown(*child, name)) return found;
    return nullptr;
}

// A window over the home's pages: shown on the root, above the pages, and not a
// tap area.
constexpr int kWindowLayer = 450;

// "element NAME": the middle of the shown element of that name, in the page's
// points from the canvas's top left, as "x y". "window": the name of the
// uppermost open window.
std::string Answer(std::string_view question, const engine::Engine& engine) {
    constexpr std::string_view kElement = "element ";
    Nimbra::UI::GUI* gui = Nimbra::UI::GUI::Active();
    if (!gui || gui->removed()) return {};
    if (question == "window") {
        std::string open;
        for (auto* e = gui->RootNode().firstChild(); e; e = e->nextElement())
            if (e->realVisible() && !e->IsRemoved() && e->zIndex() >= kWindowLayer &&
                !e->name().ends_with("_eventAdapter"))
                open = e->name();
        return open;
    }
    if (!question.starts_with(kElement)) return {};
    const Nimbra::UI::Element* element = FindShown(gui->RootNode(), question.substr(kElement.size()));
    if (!element) return {};
    // The interface's pixels run down from the top of the portrait frame; the
    // frame's rectangle runs up from the bottom of the canvas.
    const core::Vec2 centre = element->v2Position() + element->v2Size() * 0.5f;
    const engine::RectInt& frame = engine.ScreenFrame();
    const float top = float(engine.GetPlatform().ScreenPixels().y - (frame.y + frame.height));
    const float scale = engine.GetPlatform().PixelScale();
    return fmt::format("{:.1f} {:.1f}", (float(frame.x) + centre.x) / scale, (top + centre.y) / scale);
}

} // namespace

void WirePageStatus(Application& application) {
    if (!engine::PageStatusWanted()) return;
    engine::Engine& engine = application.GetEngine();
    engine::SetPageQuery([&engine](std::string_view question) { return Answer(question, engine); });
    // The frame count lets a reader tell frames apart and time them.
    engine.On(engine::FrameStage::LateUpdates, [](const engine::Time& time) {
        engine::SetPageStatus(fmt::format("{} frame {}", CurrentStatus(), time.FrameCount()));
    });
}

} // namespace app
