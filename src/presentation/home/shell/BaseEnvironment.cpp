/*
 * Wires the home state together: it makes the camera and GUI, installs the navigation hooks that
 * let windows reach the home pages and storage, and schedules the ready report. On activation it
 * sees to the menu music and loads the home scene.
 */
#include "presentation/home/shell/BaseEnvironment.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/MusicManager.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "presentation/home/shell/BaseGuiController.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/windows/navigation/HomeNavigation.h"
#include "ui/cameras/Camera3D.h"

namespace Tarvok::Emvironments {

BaseEnvironment::BaseEnvironment() = default;
BaseEnvironment::~BaseEnvironment() = default;

core::Ref<Nimbra::Environments::IEnvironmentGui> BaseEnvironment::CreateGUI() {
    auto camera = core::Make<Nimbra::UI::MainGameCamera>();
    // The camera is set on the environment and then passed by reference to the controller.
    // BaseGUI() may be used only after this has run.
    SetCamera(camera);
    baseGui_ = core::Make<Base::BaseGuiController>(*this, *camera);
    return baseGui_;
}

void BaseEnvironment::Build() {
    // The windows' way up to the home screen's pages, the storage tabs and a crate's card.
    GUI::Components::HomeNavigation& navigation = GUI::Components::HomeNavigation::Get();
    // A page switch already installed is kept, while the two storage hooks are replaced on each
    // build. The screen is looked up at call time, so the hook is tied to no particular one.
    if (!navigation.switchToPage)
        navigation.switchToPage = [](int page) {
            if (Base::HomeScreen* screen = Base::HomeScreen::Current()) screen->SwitchToPage(page);
        };
    navigation.switchToStorageSection = [](int section) { Base::StorageSection::SwitchToSection(section); };
    navigation.selectCrateSlot = [](Progress::ChestSlot& slot) { Base::StorageSection::SelectCrate(slot); };
    // Bound to no environment: the report comes on time even before the first activation.
    Nimbra::Common::Timer::Create(
        kReadySeconds, core::Weakly(this, [](BaseEnvironment& self) { self.SceneReady(); }), kReadyTimerName);
}

void BaseEnvironment::ActivationAction() {
    if (Nimbra::Common::Utillities::HasResources()) {
        // A clip that cannot be loaded now is left to AwaitTrack, by path and at the same volume.
        if (auto clip = Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kMusicPath))
            Nimbra::Common::MusicManager::Play(clip, kMusicVolume);
        else
            Nimbra::Common::MusicManager::AwaitTrack(kMusicPath, kMusicVolume);
    }
    // The scene loader is an optional hook; when unset, activation goes on without it.
    if (auto& load = Nimbra::Environments::Services().loadSceneSingle) load(kSceneName);
}

} // namespace Tarvok::Emvironments
