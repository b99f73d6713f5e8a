#include "app/startup/GameIniter.h"

#include "core/Statics.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "framework/game/GamePrefs.h"
#include "presentation/home/tutorials/TutorialManager.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/WindowsPresenter.h"
#include "services/cloud/LocalSavedGames.h"
#include "services/cloud/PlatformCloudSaveProvider.h"
#include "ui/text/label/Label.h"

namespace app {

namespace {

using namespace Nimbra;

constexpr const char* kCashFolder = "game_cash";

// The cloud copy's provider lives as long as the profile that writes through it.
std::unique_ptr<CloudSave::PlatformCloudSaveProvider> gCloud;
const core::ResetHook kReset([] { gCloud.reset(); });

Tarvok::Progress::ConfigSource PackagedConfig() {
    return [](std::string_view path) -> std::optional<std::string> {
        auto asset = Common::Utillities::LoadResource<engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        return std::string(asset->Text());
    };
}

void WriteToCloud(std::span<const uint8_t> document, std::string_view slot, int32_t playedSeconds) {
    if (!gCloud) return;
    CloudSave::SaveRequestParams params(std::vector<uint8_t>(document.begin(), document.end()),
                                        std::string(slot), playedSeconds, CloudSave::CloudLoadType::Silent);
    // Null while the previous copy is still on its way; the next save tries again.
    if (auto request = gCloud->CreateWriteRequest(std::move(params))) request->Execute([] {}, [](auto) {});
}

} // namespace

void Game_Initer::Start() {
    InitGame(tutorials_);
    Complite();
}

void Game_Initer::InitGame(bool tutorials) {
    using namespace Tarvok;
    if (Progress::Game::HasState()) return;
    const auto& folder = Common::PersistentData::Folder();
    Progress::Game::SetCashPath(folder / kCashFolder);
    Progress::Game::SetPrefs(Game::GamePrefs::TryLoadOrCreate());

    // One account for the saved-games slot and the sign-in panel.
    auto games = core::Make<CloudSave::LocalSavedGames>(folder / CloudSave::LocalSavedGames::kFolderName);
    gCloud = std::make_unique<CloudSave::PlatformCloudSaveProvider>(
        games, std::make_unique<CloudSave::AutoConflictResolver>());
    const Progress::ConfigSource source = PackagedConfig();
    Progress::ProgressSetup setup = Progress::LoadProgressSetup(source);
    setup.gamesClient = games;
    setup.cloudReady = [] { return gCloud && gCloud->IsReadyToSave(); };
    setup.cloudWrite = WriteToCloud;
    // Gold spendings of the profile (crate slots) pass the not-enough-gold gate.
    setup.presenter = GUI::Components::WindowsPresenter::WithGoldGate();
    // The tutorials sit above the profile; it starts them when the player is ready.
    if (tutorials)
        setup.tutorialStart = [](Progress::GameProgress& progress) {
            GUI::Tutorial::TutorialManager::Start(progress);
        };
    Progress::GameProgress::TryLoadOrCreate(std::move(setup), [](core::Ref<Progress::GameProgress> created) {
        Progress::Game::SetState(std::move(created));
    });
}

} // namespace app
