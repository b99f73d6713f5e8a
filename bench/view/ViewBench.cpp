// The battle view's costs: applying and batching 5,000 shots of a real gun in one
// update without the GPU's share, in the main thread's CPU time, and the draw calls
// that frame of shots takes (they batch into a few). Reads the baked content; prints
// "name value" lines, microseconds and counts.
#include "core/Object.h"
#include "core/Statics.h"
#include "core/json/JsonReader.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/StartLevelData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

#include <cstdio>
#include <ctime>
#include <memory>

using namespace Tarvok::Battle;

namespace {

constexpr int kShots = 5000;
constexpr int kRounds = 20;
// The player's machine gun: its right barrel, which fires silently and without a
// muzzle flash, so that the figure is the shots' own.
constexpr const char* kGun = "player.wpn.main.machingun";
constexpr uint16_t kGunMuzzle = 4;

// A bundle written by the bench: one gun entity and a field of shots.
class BenchConnection : public BackEnd::DirectLevelConnection {
public:
    BenchConnection()
        : DirectLevelConnection(socket) {
        socket.Data = &data;
        shots.AddedShots = &added;
        shots.UpdatedShots = &updated;
        shots.Hits = &hits;
        shots.DeletedShots = &deleted;
        entities.Added = &entityAdded;
        entities.Activated = &activated;
        entities.Dectivated = &deactivated;
        data.ShotsUpdate = &shots;
        data.EntitiesUpdate = &entities;
    }
    void Update() override { DataReady(data); }
    void SendControll() override {}

    BackEnd::DirectPlayerSocket socket;
    Core::UpdateData data;
    Core::ShotsUpdateData shots;
    Core::EntitiesUpdateData entities;
    std::vector<Core::ShotAdded> added;
    std::vector<Core::ShotUpdated> updated;
    std::vector<Core::ShotHit> hits;
    std::vector<Core::ShotDeleted> deleted;
    Core::ListOfChangings<Core::EntityAdded> entityAdded;
    Core::ListOfChangings<Core::EntityActivateChanged> activated, deactivated;
};

// The main thread's CPU time, as the game bench times its frames: other work on the
// machine does not count.
double ThreadMicros() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

} // namespace

int main() {
    engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(std::string(TARVOK_SOURCE_DIR) + "/build/release/content");
    engine::RegisterEngineComponents();
    FrontEnd::RegisterBattleViews();

    // The game's own baked content: a real gun entity and its real shot model.
    const std::string content = std::string(TARVOK_SOURCE_DIR) + "/build/release/content";
    engine::Resources resources(content);
    engine::TemplateLoader::RegisterWith(resources);
    engine::RegisterAudioLoaders(resources);
    engine::RegisterTextureLoader(resources);
    engine::RegisterMeshLoader(resources);
    Nimbra::Common::Utillities::SetResources(&resources);

    BenchConnection connection;
    Core::StartLevelData start("bench", "music", Tarvok::Model::Difficulty::Normal, 0, {});
    start.SetConfig(core::ParseJson(R"({"head":{}, "entities":[]})"));
    auto front = FrontEnd::LevelFrontEnd::Create(start, connection);
    front->Start();
    auto camera = engine::SceneObject::Create("camera");
    camera->AddComponent<engine::Camera>();
    front->CameraController().AttachObject(*camera);
    front->CameraController().SetPosition({0, 336, 0});
    front->CameraController().Update();

    // The gun, added by a record at frame 1.
    connection.entityAdded.push_back({kGun, 1, 0, 0, 1});
    connection.activated.push_back({1, 1});
    connection.data.Snapshot.Frame = 1;
    front->Update();
    FrontEnd::EntityView* gun = front->GetEntity(1);
    auto* emitter = gun ? gun->GetComponentView<FrontEnd::ShotEmitterView>(kGunMuzzle) : nullptr;
    if (!emitter || !emitter->ShotModel()) {
        std::fprintf(stderr, "bench_view: '%s' has no gun with a shot model at part %d (is %s baked?)\n",
                     kGun, kGunMuzzle, content.c_str());
        return 1;
    }
    connection.entityAdded.clear();
    connection.activated.clear();

    double applyMicros = 0.0;
    int drawCalls = 0;
    int32_t frame = 1;
    engine::SceneRenderer::Get().SetScreenPixels({540, 1170});
    for (int round = 0; round < kRounds; ++round) {
        // Spawn a field of 5,000 shots, move them, then delete them: one update each.
        connection.added.clear();
        connection.updated.clear();
        connection.deleted.clear();
        ++frame;
        for (int i = 0; i < kShots; ++i) {
            const float x = static_cast<float>(i % 100) - 50.0f;
            const float y = static_cast<float>(i / 100) * 4.0f;
            connection.added.push_back({1, kGunMuzzle, 0, static_cast<uint16_t>(i), frame, {0, 1}, {x, y}});
        }
        connection.data.Snapshot.Frame = frame;
        const double begin = ThreadMicros();
        front->Update();
        connection.added.clear();
        ++frame;
        for (int i = 0; i < kShots; ++i)
            connection.updated.push_back(
                {static_cast<uint16_t>(i),
                 frame,
                 {static_cast<float>(i % 100) - 50.0f, static_cast<float>(i / 100) * 4.0f + 2.0f}});
        connection.data.Snapshot.Frame = frame;
        front->Update();
        engine::SceneManager::Get().RunFrame({0.016f, 0.016 * round, static_cast<uint64_t>(round + 1)});
        engine::SceneRenderer::Get().RenderFrame();
        // The first round fills the pools; the steady state is what a battle pays.
        if (round > 0) applyMicros += ThreadMicros() - begin;
        drawCalls = std::max(drawCalls, engine::SceneRenderer::Get().LastStats().drawCalls);
        connection.updated.clear();
        ++frame;
        for (int i = 0; i < kShots; ++i)
            connection.deleted.push_back({static_cast<uint16_t>(i), frame});
        connection.data.Snapshot.Frame = frame;
        front->Update();
        engine::SceneManager::Get().RunFrame(
            {0.016f, 0.016 * round + 0.008, static_cast<uint64_t>(round + 1)});
        core::ReleaseRemoved();
    }
    std::printf("view_5000_shots_us %.0f\n", applyMicros / (kRounds - 1));
    std::printf("view_5000_shots_draw_calls %d\n", drawCalls);
    front->Remove();
    front.Reset();
    core::ReleaseRemoved();
    core::ResetStatics();
    Nimbra::Common::Utillities::SetResources(nullptr);
    engine::Graphics::SetDevice(nullptr);
    return 0;
}
