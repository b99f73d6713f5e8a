#include "app/PageStatusWiring.h"

#include "app/Application.h"
#include "app/startup/LoadScreenPlaceholder.h"
#include "domain/progress/career/PilotPath.h"
#include "engine/Engine.h"
#include "engine/platform/PageStatus.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameEnd.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/tutorials/highlight/ElementHighliter.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace app {

namespace {

// How much of the screen's GUI is covered by a loading window or the start-up picture:
// 1 while one of them is wholly opaque over everything, 0 with neither.
float Cover(const Nimbra::UI::GUI& gui) {
    float cover = 0.0f;
    for (auto* e = gui.RootNode().firstChild(); e; e = e->nextElement()) {
        if (!e->realVisible() || e->IsRemoved()) continue;
        if (dynamic_cast<const Tarvok::GUI::Components::LoaderWindow*>(e) ||
            dynamic_cast<const LoadScreenPlaceholder*>(e))
            cover = std::max(cover, e->color().a);
    }
    return cover;
}

// "BattleEnvironment 2 cover 0.00 scene 14" (the level's state, the opacity of what
// covers the battle and the frames drawn since it started), "BattleEnvironment
// loading ...", "BaseEnvironment", or "none".
std::string CurrentStatus() {
    using namespace Nimbra;
    if (!FApplication::HasEnvironments()) return "none";
    Environments::Environment* current = FApplication::Environments().Current();
    if (!current) return "none";
    std::string status = current->TypeName();
    if (auto* battle = dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(current)) {
        Tarvok::Battle::FrontEnd::LevelFrontEnd* front = battle->Started() ? battle->LevelFront() : nullptr;
        status += front ? fmt::format(" {}", static_cast<int>(front->State().Value())) : " loading";
        const auto* gui = dynamic_cast<const Nimbra::UI::GUI*>(current->Gui.Get());
        status += fmt::format(" cover {:.2f} scene {}", gui ? Cover(*gui) : 0.0f, battle->FramesShown());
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

// A point of the interface (pixels down from the top of the portrait frame) in the
// page's points from the canvas's top left; the frame's rectangle runs up from the
// bottom of the canvas.
std::string PagePoint(core::Vec2 gui, const engine::Engine& engine) {
    const engine::RectInt& frame = engine.ScreenFrame();
    const float top = float(engine.GetPlatform().ScreenPixels().y - (frame.y + frame.height));
    const float scale = engine.GetPlatform().PixelScale();
    return fmt::format("{:.1f} {:.1f}", (float(frame.x) + gui.x) / scale, (top + gui.y) / scale);
}

// Where the journey map shows the icon of the level, on the screen or beyond its
// edges (the map is dragged to bring it in), while the map page is up.
std::string LevelIcon(std::string_view levelID, const engine::Engine& engine) {
    using Tarvok::Emvironments::Base::HomeScreen;
    HomeScreen* home = HomeScreen::Current();
    if (!home || home->pageSlider().curentPageIndex() != HomeScreen::Map) return {};
    auto& map = static_cast<Tarvok::Emvironments::Base::MapSection&>(home->page(HomeScreen::Map));
    Tarvok::Emvironments::Base::MapScopeDescripter* scope = map.scope();
    if (!scope || !scope->camera()) return {};
    for (const auto& weak : scope->icons()) {
        const Tarvok::Emvironments::Base::MapIconDescripter* icon = weak.Get();
        if (!icon || icon->LevelID() != levelID) continue;
        const core::Vec3 v = scope->camera()->WorldToViewport(icon->Owner().Position());
        if (v.z <= 0.0f) return {};
        const core::Vec2 gui(v.x * float(Nimbra::UI::CameraGUI::width()),
                             (1.0f - v.y) * float(Nimbra::UI::CameraGUI::height()));
        return PagePoint(gui, engine);
    }
    return {};
}

// Where the uppermost guide overlay lets a touch through: the middle of the element
// it points at and, for a guide with a message, the message's key ("x y key").
// Empty when no guide blocks the screen.
std::string Guide(const Nimbra::UI::GUI& gui, const engine::Engine& engine) {
    using Tarvok::GUI::Tutorial::ElementHighliter;
    using Tarvok::GUI::Tutorial::HighlighterOverlay;
    const ElementHighliter* guide = nullptr;
    for (auto* e = gui.RootNode().firstChild(); e; e = e->nextElement())
        if (auto* overlay = dynamic_cast<const ElementHighliter*>(e);
            overlay && overlay->realVisible() && !overlay->IsRemoved())
            guide = overlay;
    if (!guide || guide->targetLost() || guide->OverlayType() == HighlighterOverlay::transparent) return {};
    const Nimbra::UI::Element* target = guide->Target();
    if (!target || target->IsRemoved()) return {};
    std::string answer = PagePoint(target->v2Position() + target->v2Size() * 0.5f, engine);
    if (auto* dialog = dynamic_cast<const Tarvok::GUI::Tutorial::TutorialDialog*>(guide))
        answer += " " + dialog->messageID();
    return answer;
}

// Every shown element of that name, in the order of the tree, each as FindShown's.
void FindAllShown(Nimbra::UI::Element& element, std::string_view name,
                  std::vector<Nimbra::UI::Element*>& found) {
    if (!element.realVisible() || element.IsRemoved()) return;
    if (element.name() == name) found.push_back(&element);
    for (Nimbra::UI::Element* child = element.firstChild(); child; child = child->nextElement())
        FindAllShown(*child, name, found);
}

// "whole": where the heap holds the last presented frame as drawn whole beside the
// screen, "address width height", or nothing when it was drawn whole on the screen;
// "whole too" has every frame drawn in part drawn so from then on.
std::string Whole(std::string_view question) {
    static std::vector<uint8_t> picture;
    if (question == "whole too") {
        engine::DrawWholeToo(true);
        return "on";
    }
    core::IVec2 size(0, 0);
    if (!engine::ShownWhole(picture, size)) return {};
    return fmt::format("{} {} {}", reinterpret_cast<uintptr_t>(picture.data()), size.x, size.y);
}

// "element NAME": the middle of the shown element of that name, in the page's
// points from the canvas's top left, as "x y"; "elements NAME": those of every shown
// element of that name, each followed by a ";". "whole": see Whole. "window": the name of the
// uppermost open window. "level ID": where the map shows that level's icon.
// "language": the language the game's texts are in. "guide": see Guide. "text NAME":
// what the shown label of that name says.
std::string Answer(std::string_view question, const engine::Engine& engine) {
    constexpr std::string_view kElement = "element ";
    constexpr std::string_view kElements = "elements ";
    constexpr std::string_view kText = "text ";
    constexpr std::string_view kLevel = "level ";
    if (question == "language") return Nimbra::Common::Localization::prefix();
    if (question.starts_with("whole")) return Whole(question);
    Nimbra::UI::GUI* gui = Nimbra::UI::GUI::Active();
    if (!gui || gui->removed()) return {};
    if (question.starts_with(kLevel)) return LevelIcon(question.substr(kLevel.size()), engine);
    if (question == "guide") return Guide(*gui, engine);
    if (question == "window") {
        std::string open;
        for (auto* e = gui->RootNode().firstChild(); e; e = e->nextElement())
            if (e->realVisible() && !e->IsRemoved() && e->zIndex() >= kWindowLayer &&
                !e->name().ends_with("_eventAdapter"))
                open = e->name();
        return open;
    }
    if (question.starts_with(kText)) {
        const auto* label =
            dynamic_cast<const Nimbra::UI::Label*>(FindShown(gui->RootNode(), question.substr(kText.size())));
        return label ? label->text() : std::string();
    }
    if (question.starts_with(kElements)) {
        std::vector<Nimbra::UI::Element*> found;
        FindAllShown(gui->RootNode(), question.substr(kElements.size()), found);
        std::string answer;
        for (const Nimbra::UI::Element* element : found)
            answer += PagePoint(element->v2Position() + element->v2Size() * 0.5f, engine) + ";";
        return answer;
    }
    if (!question.starts_with(kElement)) return {};
    const Nimbra::UI::Element* element = FindShown(gui->RootNode(), question.substr(kElement.size()));
    if (!element) return {};
    return PagePoint(element->v2Position() + element->v2Size() * 0.5f, engine);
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
