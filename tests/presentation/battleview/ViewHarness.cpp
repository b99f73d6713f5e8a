/*
 * Builds what the battle view tests run on: level texts, the view's resources, and a battle whose
 * simulation and front end meet over a socket. ViewContent sets the shader root, the registries
 * and the resource pointer, and ViewBattle the tick source and stopwatch; these are global, so two
 * of a kind alive at once would overwrite each other. Frame moves a manual clock, then updates the
 * simulation, the view and the scene in that order.
 */
#include "presentation/battleview/ViewHarness.h"

#include "presentation/battleview/ProbeViews.h"

#include "core/Object.h"
#include "domain/model/IFittingConfigProvider.h"
#include "domain/simulation/core/TickSource.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/entities/ViewRegistry.h"

namespace view_test {

namespace {
std::string Folder(const char* below) { return std::string(TARVOK_SOURCE_DIR) + below; }

// The one player's fitting: 100 hit points, a single weapon with its values written here, and no
// perks.
class Fitting : public Tarvok::Model::IFittingConfigProvider {
public:
    int32_t HitPoints() const override { return 100; }
    std::vector<Tarvok::Model::EquipmentConfig> GetEqipmentsConfig() const override {
        Tarvok::Model::EquipmentConfig weapon;
        weapon.EntityID = "player.wpn.main.machingun";
        weapon.Config = core::Json::NewObject();
        core::Json wpn = core::Json::NewObject();
        wpn.Set("atime", 0.2);
        wpn.Set("damage", 10.0);
        weapon.Config.Set("wpn", wpn);
        return {weapon};
    }
    std::vector<core::Json> GetPerksData() const override { return {}; }
};
} // namespace

LevelTexts::LevelTexts()
    : folder_(Folder("/tests/domain/simulation/fixtures")) {}

LevelTexts::LevelTexts(const std::string& folder)
    : folder_(folder) {}

std::optional<std::string> LevelTexts::Load(std::string_view path) const {
    // extra is asked first, so a test's text hides the file of the same path.
    auto it = extra.find(path);
    if (it != extra.end()) return it->second;
    return folder_.Load(path);
}

ViewContent::ViewContent()
    : ViewContent(Folder("/tests/presentation/battleview/fixtures")) {}

ViewContent::ViewContent(const std::string& folder)
    : resources(folder) {
    // Shaders come from the baked content even when the templates come from the fixtures folder.
    engine::ShaderLibrary::SetContentRoot(TARVOK_TEST_CONTENT);
    engine::RegisterEngineComponents();
    FrontEnd::RegisterBattleViews();
    engine::TemplateLoader::RegisterWith(resources);
    engine::RegisterAudioLoaders(resources);
    engine::RegisterMeshLoader(resources);
    DeclareProbes();
    // The global keeps a pointer to this member, so the destructor clears it before resources goes
    // away.
    Nimbra::Common::Utillities::SetResources(&resources);
}

ViewContent::~ViewContent() { Nimbra::Common::Utillities::SetResources(nullptr); }

ViewBattle::ViewBattle(const std::string& levelID, FrontEnd::IBattleViewHost* host, LevelTexts* levelTexts)
    : texts(levelTexts ? levelTexts : &ownTexts) {
    Core::SetTickSource([] { return 12345; });
    // The lambda captures this, so the destructor has to take the stopwatch out again.
    Core::UpdateInterval::SetStopwatch([this] { return clockMs_; });
    Core::PlayerPlaneConfig plane;
    plane.EntityID = "player.plane.falcon";
    std::vector<Core::PlayerDefinition_New> players;
    players.emplace_back(plane, Fitting());
    start = std::make_unique<Core::StartLevelData>(levelID, "music", Tarvok::Model::Difficulty::Normal, 0,
                                                   std::move(players));
    start->LoadLevelData(*texts);
    connection = std::make_unique<BackEnd::DirectLevelConnection>(socket);
    BackEnd::BattleServices services;
    services.Resources = texts;
    level = BackEnd::LevelBackend::Create(*start, {&socket}, services);
    front = FrontEnd::LevelFrontEnd::Create(*start, *connection, host);
    level->Start();
    front->Start();
    Core::UpdateInterval::Update();
    Core::UpdateInterval::Reset();
}

ViewBattle::~ViewBattle() {
    // The front end goes before the simulation, and both while the clocks are still installed.
    if (front) front->Remove();
    front.Reset();
    level.Reset();
    Core::SetTickSource({});
    Core::UpdateInterval::SetStopwatch({});
}

int ViewBattle::Frame(int64_t ms) {
    clockMs_ += ms;
    Core::UpdateInterval::Update();
    const int steps = Core::UpdateInterval::Current().Steps;
    // Too little gathered time gives no step: simulation and view then sit still, but the scene
    // frame below still runs.
    if (steps > 0) {
        level->Update();
        front->Update();
    }
    const float seconds = static_cast<float>(ms) / 1000.0f;
    sceneSeconds += seconds;
    engine::SceneManager::Get().RunFrame({seconds, sceneSeconds, ++sceneFrame});
    core::ReleaseRemoved();
    return steps;
}

void ViewBattle::StartRunning() {
    Touch();
    // Ends at Process or at RunUntil's default limit of 60 seconds; which of the two is not passed
    // on.
    RunUntil([this] { return level->State() == Core::LevelState::Process; });
}

} // namespace view_test
