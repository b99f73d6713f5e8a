/*
 * Gives each test a whole home screen over a profile kept in its own temporary folder, and clears
 * the process-wide state afterwards. SetUp creates the profile, makes it the game's state and
 * registers the components and loaders, but pushes no environment. Home(), Screen() and Map()
 * dereference what OpenHome creates, so they may be called only after it. TearDown lets go of the
 * home first, then destroys scene objects that would live on, and clears the profile and the
 * static links last.
 */
#include "presentation/home/support/HomeFixture.h"

#include "core/Statics.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/root/Game.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLoader.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battleview/effects/SceneComponents.h"
#include "presentation/home/HomeComponents.h"
#include "presentation/home/hangar/HangarScopedSubSection.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeLinks.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/screens/ScreenManager.h"
#include "presentation/home/storage/StorageCameraController.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/WindowsPresenter.h"

namespace home_test {

namespace Home = Tarvok::Emvironments;
using Tarvok::Progress::Game;

void HomeFixture::SetUp() {
    KitFixture::SetUp();
    if (IsSkipped()) return;
    // Comes before the profile is loaded or created, so that saved data belongs to this test's
    // folder.
    Nimbra::Common::PersistentData::SetFolder(folder);
    Tarvok::Progress::ProgressSetup setup = Tarvok::Progress::LoadProgressSetup(
        Tarvok::Progress::FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
    // As in the game: the progress's gold gate and grants open the game's windows.
    setup.presenter = Tarvok::GUI::Components::WindowsPresenter::WithGoldGate();
    profile = Tarvok::Progress::GameProgress::TryLoadOrCreate(setup, nullptr);
    Game::SetState(profile);

    engine::RegisterEngineComponents();
    Tarvok::Battle::FrontEnd::RegisterSceneComponents();
    Home::RegisterHomeComponents();
    engine::Resources& resources = Nimbra::Common::Utillities::Resources();
    engine::TemplateLoader::RegisterWith(resources);
    // The resources are shared by the whole process while SetUp runs for each test, so the mesh
    // loader is added only when none is there.
    if (!resources.HasLoader<engine::Mesh>()) engine::RegisterMeshLoader(resources);
}

void HomeFixture::TearDown() {
    home.Reset();
    // The map scope outlives scene loads; each test builds its own.
    for (auto* scope : engine::SceneManager::Get().FindComponents<Home::Base::MapScopeDescripter>(true))
        engine::Destroy(scope->Owner());
    // Destroys the root above the camera, so the objects around it go too.
    for (auto* camera : engine::SceneManager::Get().FindComponents<Home::Base::StorageCameraController>(true))
        engine::Destroy(camera->Owner().Root());
    Home::Base::HangarScopedSubSection::DestroyScopes();
    // The frame is ended after the last Destroy call and while the profile is still the game's
    // state.
    engine::SceneManager::Get().EndFrame();
    Game::SetState(nullptr);
    profile.Reset();
    Home::Base::HomeLinks::Get() = {};
    Tarvok::GUI::Screen::ScreenManager::ResetStatics();
    KitFixture::TearDown();
}

void HomeFixture::OpenHome() {
    home = core::Make<Home::BaseEnvironment>();
    Nimbra::FApplication::Environments().PushEnvironment(home);
    Frame();
}

Home::BaseEnvironment& HomeFixture::Home() const { return *home; }

Home::Base::HomeScreen& HomeFixture::Screen() const {
    // The cast is unchecked and relies on the home screen being the current one.
    return static_cast<Home::Base::HomeScreen&>(*home->BaseGUI().screenManager().CurrentScreen());
}

Home::Base::MapSection& HomeFixture::Map() const {
    return static_cast<Home::Base::MapSection&>(Screen().page(Home::Base::HomeScreen::Map));
}

} // namespace home_test
