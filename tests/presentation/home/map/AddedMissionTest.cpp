// A mission added the way the content guide says, to a copy of the content: its level
// file, its journey entry and its name in each language, nothing more. Once the copy is
// baked, the map shows its icon at the end of the route, a drag brings it into full view
// above the pilot path bar, and a tap on it opens its mission window with its preview.
#include "presentation/home/support/HomeFixture.h"

#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/root/Game.h"
#include "engine/assets/Resources.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapScroller.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "presentation/windows/rewards/WindowsPresenter.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"

#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <sstream>

namespace home_test {
namespace {

namespace fs = std::filesystem;
using namespace Tarvok::Emvironments::Base;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

void AddMember(const fs::path& file, const std::function<void(core::Json&)>& change) {
    core::Json json = core::ParseJson(ReadText(file));
    change(json);
    WriteText(file, core::WriteJson(json, core::JsonStyle::Pretty));
}

core::Vec2 OnScreen(const MapScopeDescripter& scope, const core::Vec3& world) {
    const core::Vec3 v = scope.camera()->WorldToViewport(world);
    return {v.x * float(Nimbra::UI::CameraGUI::width()),
            (1.0f - v.y) * float(Nimbra::UI::CameraGUI::height())};
}

class AddedMission : public HomeFixture {
protected:
    void TearDown() override {
        if (resources) {
            Nimbra::Common::Utillities::SetResources(shipped);
            resources.reset();
            Nimbra::Common::Localization::ParceDefaultFolder("local/en/strings/");
            Nimbra::Common::Localization::ParceResourceFolder("en", "local/en/strings/");
        }
        HomeFixture::TearDown();
    }

    // The copy's bake takes the place of the shipped one, and its configuration the profile's.
    void UseCopy(const fs::path& source, const fs::path& baked) {
        shipped = &Nimbra::Common::Utillities::Resources();
        resources = std::make_unique<engine::Resources>(baked);
        engine::RegisterTextureLoader(*resources);
        engine::RegisterMeshLoader(*resources);
        engine::RegisterAudioLoaders(*resources);
        engine::TemplateLoader::RegisterWith(*resources);
        Nimbra::Common::Utillities::SetResources(resources.get());
        Nimbra::Common::Localization::ParceDefaultFolder("local/en/strings/");
        Nimbra::Common::Localization::ParceResourceFolder("en", "local/en/strings/");
        Tarvok::Progress::Game::SetState(nullptr);
        profile.Reset();
        Tarvok::Progress::ProgressSetup setup =
            Tarvok::Progress::LoadProgressSetup(Tarvok::Progress::FolderConfigSource(source));
        setup.presenter = Tarvok::GUI::Components::WindowsPresenter::WithGoldGate();
        profile = Tarvok::Progress::GameProgress::TryLoadOrCreate(setup, nullptr);
        Tarvok::Progress::Game::SetState(profile);
    }

    engine::Resources* shipped = nullptr;
    std::unique_ptr<engine::Resources> resources;
};

TEST_F(AddedMission, AMissionAfterTheLastHasItsIconAtTheEndOfTheRouteWithinReachOfADrag) {
    const fs::path source = folder / "content", baked = folder / "baked";
    fs::copy(fs::path(TARVOK_SOURCE_DIR) / "content", source, fs::copy_options::recursive);
    fs::copy(fs::path(TARVOK_TEST_CONTENT), baked, fs::copy_options::recursive);
    // The new mission follows whatever the map's chapter holds, on its last mission's
    // level and a few medals dearer.
    std::string last, id;
    size_t held = 0;
    AddMember(source / "data/journey.json", [&](core::Json& journey) {
        core::Json& levels = *journey.Find("chapters")->At(0).Find("levels");
        held = levels.Size();
        const core::Json& previous = levels.At(held - 1);
        last = previous.Get("id").AsString();
        id = fmt::format("added_{}", held + 1);
        core::Json entry = core::Json::NewObject();
        entry.Set("id", id);
        entry.Set("music", "boss");
        entry.Set("medals", previous.Get("medals").AsInt() + 3);
        levels.Push(std::move(entry));
    });
    ASSERT_GE(held, 2u);
    const size_t count = held + 1;
    fs::copy_file(source / ("levels/" + last + ".json"), source / ("levels/" + id + ".json"));
    for (const fs::directory_entry& language : fs::directory_iterator(source / "local"))
        AddMember(language.path() / "strings/levels.json",
                  [&](core::Json& names) { names.Set("level." + id + ".name", "Added"); });

    const bake::BakeResult result = bake::Bake({source, baked, false, 2}, bake::AllPasses());
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    UseCopy(source, baked);
    OpenHome();

    MapScopeDescripter& scope = *Map().scope();
    ASSERT_EQ(scope.icons().size(), count);
    MapIconDescripter& added = *scope.icons().back().Get();
    EXPECT_EQ(added.LevelID(), id);
    ASSERT_NE(added.Level(), nullptr);
    EXPECT_EQ(added.Owner().Name(), fmt::format("Icon_{}", count));
    const core::Vec3 before = scope.icons()[count - 2].Get()->Owner().Position(),
                     end = added.Owner().Position();

    // Every icon after the first is reached by dots; the last of them lead from the icon
    // before to the new one, on the way between the two.
    engine::SceneObject* route = scope.Owner().Find("Route");
    ASSERT_NE(route, nullptr);
    for (size_t n = 2; n <= count; ++n)
        EXPECT_NE(route->Find(fmt::format("to_{}_1", n)), nullptr) << "no route to icon " << n;
    ASSERT_FALSE(route->Children().empty());
    const core::Vec3 lastDot = route->Children().back()->Position();
    EXPECT_EQ(route->Children().back()->Name().rfind(fmt::format("to_{}_", count), 0), 0u)
        << route->Children().back()->Name();
    const float along = glm::distance(core::Vec2(before.x, before.z), core::Vec2(lastDot.x, lastDot.z)) +
                        glm::distance(core::Vec2(lastDot.x, lastDot.z), core::Vec2(end.x, end.z));
    EXPECT_NEAR(along, glm::distance(core::Vec2(before.x, before.z), core::Vec2(end.x, end.z)), 1e-3f);

    // A finger pulling the map up the screen as far as it goes shows the new icon whole,
    // its medal rows above the pilot path bar.
    MapScroller& scroller = *scope.scroller();
    const core::Vec2 at{270.0f, 900.0f};
    for (int pull = 0; pull < 8 && scroller.CameraOffset() > scroller.FarLimit(); ++pull) {
        Frame({Finger(0, engine::TouchPhase::Began, at)});
        for (int i = 1; i <= 20; ++i)
            Frame({Finger(0, engine::TouchPhase::Moved, at - core::Vec2(0.0f, 20.0f * float(i)))});
        Frame({Finger(0, engine::TouchPhase::Ended, at - core::Vec2(0.0f, 400.0f))});
    }
    ASSERT_FLOAT_EQ(scroller.CameraOffset(), scroller.FarLimit());
    const core::Vec2 centre = OnScreen(scope, added.Owner().Position());
    const core::Vec2 foot =
        OnScreen(scope, added.Owner().Position() - core::Vec3(0.0f, 0.0f, MapScopeDescripter::kIconReach));
    const float barTop = Map().pathBlock().v2Position().y + 29.0f * Nimbra::UI::Metrics::pointScale;
    EXPECT_GT(centre.y, 0.0f);
    EXPECT_LT(foot.y, barTop) << "the icon's medals lie under the pilot path bar";

    Tap(centre);
    Run(0.3);
    auto* window = dynamic_cast<Tarvok::GUI::Components::SelectMissionWindow*>(
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(window, nullptr) << "the tap opens the mission's window";
    EXPECT_EQ(&window->progress(), added.Level());
    EXPECT_TRUE(resources->Exists<engine::Template>("RenderScopes/LevelPreview/" + id + "/" + id))
        << "the mission's preview was made";
}

} // namespace
} // namespace home_test
