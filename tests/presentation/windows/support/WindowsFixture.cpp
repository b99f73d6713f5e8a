/*
 * Runs window tests on a profile that is published as the game's state. SetUp prepares the save
 * folder and the configuration, adds the presenter and only then creates the profile, which takes
 * the setup over. TearDown withdraws the state before the kit closes.
 */
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/Game.h"
#include "framework/common/Utillities.h"
#include "presentation/windows/rewards/WindowsPresenter.h"
#include "ui/gui/GUI.h"

namespace windows_test {

void WindowsFixture::SetUp() {
    KitFixture::SetUp();
    if (IsSkipped()) return;
    Nimbra::Common::PersistentData::SetFolder(folder);
    Tarvok::Progress::ProgressSetup setup = Tarvok::Progress::LoadProgressSetup(
        Tarvok::Progress::FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
    // As the game wires it: crate purchases short of gold meet the gate's refusal.
    setup.presenter = Tarvok::GUI::Components::WindowsPresenter::WithGoldGate();
    profile = Tarvok::Progress::GameProgress::TryLoadOrCreate(std::move(setup), nullptr);
    Tarvok::Progress::Game::SetState(profile);
}

void WindowsFixture::TearDown() {
    // Runs after a skipped SetUp too: clearing a profile that was not set changes nothing here.
    Tarvok::Progress::Game::SetState(nullptr);
    profile = nullptr;
    KitFixture::TearDown();
}

Nimbra::UI::Element* WindowsFixture::Find(const std::string& name) const {
    // Elements already marked as removed are passed over, so a window that has been closed is not
    // found again by name.
    return Gui().RootNode().GetChild(
        [&](Nimbra::UI::Element& e) { return e.name() == name && !e.IsRemoved(); }, true);
}

void WindowsFixture::TapOn(const Nimbra::UI::Element& element) { Tap(CentreOf(element)); }

void WindowsFixture::BackKey() {
    Env().Escape();
    Frame();
}

} // namespace windows_test
