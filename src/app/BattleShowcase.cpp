/*
 * Flies one level unattended: TryStart builds a Run holding the simulation, its view and the
 * level's scene, and Update steps them and steers the jet through the connection's control offset.
 * Begin serves both the first start and each restart and drops the previous Run first, so one
 * BattleShowcase lasts across many flights. The constructor registers what the views need and
 * locks the atlases, and the destructor ends the flight before unlocking them.
 */
#include "app/BattleShowcase.h"

#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/connection/LevelConnection.h"
#include "battle/simulation/core/LoadError.h"
#include "battle/simulation/core/StartLevelData.h"
#include "battle/simulation/core/TextResources.h"
#include "battle/simulation/core/UpdateInterval.h"
#include "battle/view/entities/ViewRegistry.h"
#include "battle/view/level/BattleCameraController.h"
#include "battle/view/level/LevelFrontEnd.h"
#include "battle/view/map/LevelmapObject.h"
#include "core/Log.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/common/Utillities.h"
#include "model/IFittingConfigProvider.h"
#include "ui/drawables/Atlas.h"

#include <cmath>

namespace app {

namespace {

using namespace Tarvok::Battle;

// How long a finished level stays up before Update starts it over.
constexpr float kRestartSeconds = 2.5f;
constexpr const char* kAtlases[] = {"battle", "bullets"};
constexpr float kWeaveUnits = 30.0f;
constexpr float kWeaveRadiansPerSecond = 0.6f;

// A fixed loadout, so the flight depends on no player's progress. The weapon's overrides sit one
// level down, under "wpn" in its config.
class ShowcaseFitting : public Tarvok::Model::IFittingConfigProvider {
public:
    int32_t GetHitPoints() const override { return 400; }
    std::vector<Tarvok::Model::EquipmentConfig> GetEquipmentConfigs() const override {
        Tarvok::Model::EquipmentConfig weapon;
        weapon.EntityID = "player.wpn.main.machingun";
        weapon.Config = core::Json::NewObject();
        core::Json wpn = core::Json::NewObject();
        wpn.Set("atime", 0.15);
        wpn.Set("damage", 10.0);
        weapon.Config.Set("wpn", wpn);
        return {weapon};
    }
    std::vector<core::Json> GetBoostersData() const override { return {}; }
};

} // namespace

// Everything that lasts for one flight. The order of the members matters: the connection is
// constructed on the socket, so the socket comes first, and destruction in reverse lets go of the
// scene, view and level before the start data, socket and texts they were created with.
struct BattleShowcase::Run {
    explicit Run(const std::filesystem::path& content)
        : texts(content.string())
        , connection(socket) {}
    Core::FolderTextResources texts;
    std::unique_ptr<Core::StartLevelData> start;
    BackEnd::DirectPlayerSocket socket;
    BackEnd::DirectLevelConnection connection;
    core::Ref<BackEnd::LevelBackend> level;
    core::Ref<FrontEnd::LevelFrontEnd> front;
    core::Ref<engine::SceneObject> scene;
};

bool BattleShowcase::HasLevel(const std::filesystem::path& contentFolder) {
    // With an error code an unreadable folder counts as having no level, where the other overload
    // would throw.
    std::error_code ec;
    std::filesystem::path level = contentFolder / "data" / "levels" / kLevelID;
    // Appends to the file name itself, giving data/levels/company_1_01.json; a slash would have
    // made a folder of it.
    level += ".json";
    return std::filesystem::exists(level, ec);
}

std::unique_ptr<BattleShowcase> BattleShowcase::TryStart(const std::filesystem::path& contentFolder,
                                                         engine::SceneObject& camera) {
    if (!HasLevel(contentFolder)) return nullptr;
    std::unique_ptr<BattleShowcase> showcase(new BattleShowcase(contentFolder, camera));
    // The object is fully constructed by now, so on failure its destructor runs and releases the
    // atlas locks.
    if (!showcase->Begin()) return nullptr;
    return showcase;
}

BattleShowcase::BattleShowcase(std::filesystem::path contentFolder, engine::SceneObject& camera)
    : content_(std::move(contentFolder))
    , camera_(&camera) {
    engine::RegisterEngineComponents();
    FrontEnd::RegisterBattleViews();
    // The views instantiate their scene templates through the packaged resources.
    if (Nimbra::Common::Utillities::HasResources() &&
        !Nimbra::Common::Utillities::Resources().HasLoader<engine::Template>())
        engine::TemplateLoader::RegisterWith(Nimbra::Common::Utillities::Resources());
    // Shots draw from these atlases, as in a battle.
    for (const char* atlas : kAtlases)
        Nimbra::UI::Atlas::LockTemporary(std::string("ui/atlas/") + atlas + "/", atlas);
}

BattleShowcase::~BattleShowcase() {
    End();
    for (const char* atlas : kAtlases)
        Nimbra::UI::Atlas::UnlockTemporary(atlas);
}

// Does nothing without a run. The view and the scene may each be null, when Begin threw partway or
// the scene was not found.
void BattleShowcase::End() {
    if (!run_) return;
    if (run_->front) run_->front->Remove();
    if (run_->scene) run_->scene->Remove();
    run_.reset();
}

// On an exception run_ ends up null and the result is false. TryStart passes that on as null;
// Update ignores it, and its later calls return at once, so a failed restart leaves the showcase
// idle.
bool BattleShowcase::Begin() {
    End();
    run_ = std::make_unique<Run>(content_);
    try {
        Core::PlayerPlaneConfig plane;
        plane.EntityID = "player.plane.falcon";
        std::vector<Core::PlayerDefinition_New> players;
        players.emplace_back(plane, ShowcaseFitting());
        run_->start = std::make_unique<Core::StartLevelData>(
            kLevelID, "battle_2", Tarvok::Model::Difficulty::Normal, 0, std::move(players));
        // The level data must be loaded first: the backend, the view and the scene's name below
        // all draw on it.
        run_->start->LoadLevelData(run_->texts);
        BackEnd::BattleServices services;
        services.Resources = &run_->texts;
        run_->level = BackEnd::LevelBackend::Create(*run_->start, {&run_->socket}, services);
        // The backend was given the socket and the view gets the connection wrapped around that
        // same socket, which is where the two halves meet.
        run_->front = FrontEnd::LevelFrontEnd::Create(*run_->start, run_->connection);
        // The level's scene: its lights, fog and the ground that leapfrogs with the scroll.
        const std::string scene(run_->start->Config.Get("head").Get("scene").AsString());
        if (auto found = Nimbra::Common::Utillities::LoadResource<engine::Template>("scenes/" + scene))
            run_->scene = engine::Instantiate(*found);
        else
            core::Log::Warning("battle showcase: no scene '{}'", scene);
    } catch (const std::exception& e) {
        core::Log::Error("battle showcase: {}", e.what());
        End();
        return false;
    }
    // The camera is held weakly, so a flight can begin after its object has gone.
    if (engine::SceneObject* camera = camera_.Get()) run_->front->CameraController().AttachObject(*camera);
    run_->level->Start();
    run_->front->Start();
    FrontEnd::LevelmapObject::AnnounceLevel(*run_->front);
    Core::UpdateInterval::Update();
    Core::UpdateInterval::Reset();
    run_->connection.Controll.StartNewTarget();
    endedFor_ = 0.0f;
    core::Log::Message("battle showcase: flying {}", kLevelID);
    return true;
}

void BattleShowcase::Update(float seconds) {
    if (!run_) return;
    time_ += seconds;
    // The jet weaves across the field as a player's finger would steer it.
    run_->connection.Controll.ControllTargetOffset = {
        kWeaveUnits * std::sin(time_ * kWeaveRadiansPerSecond) * seconds, 0.0f};
    Core::UpdateInterval::Update();
    // A frame may be due no step; the simulation and view then wait, while the camera controller
    // still runs below.
    if (Core::UpdateInterval::Current().Steps > 0) {
        run_->level->Update();
        run_->front->Update();
    }
    run_->front->CameraController().Update();
    const Core::LevelState state = run_->level->State();
    // WaitAdv counts as an end too, since the showcase has no one to answer it.
    if (state == Core::LevelState::Ended || state == Core::LevelState::Failed ||
        state == Core::LevelState::WaitAdv) {
        endedFor_ += seconds;
        // Begin replaces run_, so nothing after this call may use the old level or view.
        if (endedFor_ > kRestartSeconds) Begin();
    }
}

} // namespace app
