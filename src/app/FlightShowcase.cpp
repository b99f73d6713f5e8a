/*
 * Shows a flight in one of two modes, settled in the constructor: a BattleShowcase flying a real
 * level under this camera or, when that is not wanted or does not start, a posed scene of a jet
 * and hostiles over a looping coast. A callback in the Updates stage advances flightSeconds_
 * unless held_ is set, and Update works out the posed positions from that time. Only the ground
 * chunks keep a position of their own from one call to the next. In a battle the level moves the
 * camera, and there are no posed objects to place.
 */
#include "app/FlightShowcase.h"

#include "app/BattleShowcase.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/math/Rotation.h"
#include "engine/Engine.h"
#include "engine/particles/ExhaustEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

namespace {

constexpr float kFogStartHeight = 70.0f;
// The height over which the fog fades; the shader is given its reciprocal.
constexpr float kFogFadeUnits = 150.0f;
// Where, ahead of the camera along the ground, the jet and the hostiles fly.
constexpr float kJetAheadUnits = 48.0f;
constexpr float kEnemyAheadUnits = 118.0f;
constexpr float kWeaveUnits = 16.0f;
constexpr float kWeaveRadiansPerSecond = 0.7f;
constexpr float kBankDegrees = 22.0f;

// A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Null when the shader is not found; the callers below treat a null material as a reason to leave
// its objects out.
core::Ref<engine::Material> MakeMaterial(const char* shader, const char* name) {
    core::Ref<engine::Shader> found = engine::ShaderLibrary::Find(shader);
    return found ? core::Make<engine::Material>(found, name) : nullptr;
}

} // namespace

FlightShowcase::FlightShowcase(engine::Engine& engine, const std::filesystem::path& contentFolder,
                               bool flyLevel)
    : engine_(engine)
    , content_(contentFolder) {
    root_ = engine::SceneObject::Create("Showcase");
    camera_ = engine::SceneObject::Create("BattleCamera", root_.Get());
    engine::Camera& camera = camera_->AddComponent<engine::Camera>();
    camera.clearFlags = engine::ClearFlags::Color;
    camera.clearColor = kHaze;
    camera.fieldOfView = kFieldOfViewDegrees;
    camera.nearPlane = 0.05f;
    camera.farPlane = 1000.0f;
    camera_->SetLocalEulerAngles({kPitchDegrees, 0.0f, 0.0f});

    // A baked level brings its own scene: lights, fog and ground.
    if (flyLevel) battle_ = BattleShowcase::TryStart(contentFolder, *camera_);
    // A null battle_ covers both cases, a level not asked for and one that failed to start, so the
    // posed scene is also the fallback.
    if (!battle_) PoseModels(contentFolder);
    engine_.On(
        engine::FrameStage::Updates,
        [this](const engine::Time& time) {
            // Holding stops the posed flight and the battle alike, but Update still runs and
            // places everything for the time at which it was held.
            if (!held_) flightSeconds_ += time.Delta();
            if (battle_ && !held_) battle_->Update(time.Delta());
            Update(flightSeconds_);
        },
        this);
    // Puts everything in place at once, without waiting for the first frame's callback.
    Update(flightSeconds_);
    core::Log::Message("flight showcase: {} ground chunks, {}", chunks_.size(),
                       battle_ ? "flying the level"
                       : jet_  ? "jet"
                               : "no jet");
}

void FlightShowcase::PoseModels(const std::filesystem::path& contentFolder) {
    AddLights();
    // Without baked art (as in tests that boot on an empty content folder) the camera
    // only clears; the shaders are not even looked for.
    std::error_code ec;
    const bool hasArt = std::filesystem::is_directory(contentFolder / "models", ec) ||
                        std::filesystem::is_directory(contentFolder / "terrain", ec);
    if (hasArt) {
        lit_ = MakeMaterial("Tarvok/Lit", "showcase.lit");
        glow_ = MakeMaterial("Tarvok/Unlit", "showcase.glow");
        ground_ = MakeMaterial("Tarvok/Terrain", "showcase.ground");
    }
    // Null without art or without the shader, and AddTerrain then adds nothing. In the same way a
    // missing lit_ makes AddModel return null.
    if (ground_) {
        // The chunks carry their full colour already.
        ground_->SetColor("_LowColor", core::Vec4(1, 1, 1, 1));
        ground_->SetColor("_HighColor", core::Vec4(1, 1, 1, 1));
        ground_->SetFloat("_Saturation", 1.0f);
    }
    // The fog is set in global shader state, not on this scene's materials, so it outlasts the
    // scene's objects; the destructor switches the keyword off.
    engine::ShaderGlobals::EnableKeyword("BRDF_FOG_ENABLED");
    engine::SetGlobal("_BrdfFogColor", core::Vec4(kHaze.r, kHaze.g, kHaze.b, 1.0f));
    engine::SetGlobal("_BrdfFogStartHeight", kFogStartHeight);
    engine::SetGlobal("_BrdfFogFade", 1.0f / kFogFadeUnits);

    AddTerrain(contentFolder / "terrain" / "coast");
    const auto models = contentFolder / "models";
    jet_ = AddModel(models / "player.plane.falcon.mesh", "Jet", true);
    for (const char* name : {"enemy.plane.stinger", "enemy.plane.manta"}) {
        if (auto enemy = AddModel(models / (std::string(name) + ".mesh"), name, true)) {
            // Turned about to face the jet, which flies towards +z.
            enemy->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            enemies_.push_back(enemy);
        }
    }
}

// The callback goes first, as it uses everything below. The battle goes before the root, because
// the camera it was started with is a child of the root.
FlightShowcase::~FlightShowcase() {
    engine_.OffOwner(this);
    battle_.reset();
    if (root_) root_->Remove();
    engine::ShaderGlobals::DisableKeyword("BRDF_FOG_ENABLED");
}

void FlightShowcase::AddLights() {
    auto key = engine::SceneObject::Create("Key", root_.Get());
    key->SetLocalEulerAngles({52.0f, -30.0f, 0.0f});
    key->AddComponent<engine::Light>().kind = engine::Light::Kind::Key;
    auto rim = engine::SceneObject::Create("Rim", root_.Get());
    // Nearly opposite the key light in yaw, 160 against -30, to light the craft from behind.
    rim->SetLocalEulerAngles({20.0f, 160.0f, 0.0f});
    engine::Light& rimLight = rim->AddComponent<engine::Light>();
    rimLight.kind = engine::Light::Kind::Rim;
    rimLight.color = {0.6f, 0.75f, 1.0f, 1.0f};
    auto ambient = engine::SceneObject::Create("Ambient", root_.Get());
    engine::Light& ambientLight = ambient->AddComponent<engine::Light>();
    ambientLight.kind = engine::Light::Kind::Ambient;
    ambientLight.color = {0.42f, 0.46f, 0.52f, 1.0f};
    ambientLight.intensity = 0.7f;
}

// Reads index.json, where "length" is the distance after which the coast repeats and each entry of
// "chunks" names a mesh file and its z along the flight. Parse errors are logged and leave the
// showcase without ground.
void FlightShowcase::AddTerrain(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!ground_ || !std::filesystem::exists(folder / "index.json", ec)) return;
    core::JsonError error;
    core::Json index = core::ParseJson(ReadText(folder / "index.json"), &error);
    if (error.Failed()) {
        core::Log::Warning("{}: {}", (folder / "index.json").string(), error.Text());
        return;
    }
    loopLength_ = static_cast<float>(index.Get("length").AsDouble());
    for (const core::Json& entry : index.Get("chunks").Items()) {
        const std::string file = std::string(entry.Get("mesh").AsString());
        std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead((folder / file).string());
        // An unreadable chunk is skipped and the others keep their places, so the ground shows a
        // gap there.
        if (!data) continue;
        auto chunk = engine::SceneObject::Create(file, root_.Get());
        chunk->AddComponent<engine::MeshFilter>().SetSharedMesh(
            core::Make<engine::Mesh>(std::move(data->mesh), file));
        chunk->AddComponent<engine::MeshRenderer>().SetSharedMaterial(ground_);
        chunks_.push_back({chunk, static_cast<float>(entry.Get("z").AsDouble())});
    }
}

// Returns the outer object, which carries the craft's scale and is what Update moves; the mesh and
// the exhausts hang on a body inside it. Null when there is no lit material or the file cannot be
// read.
core::Ref<engine::SceneObject> FlightShowcase::AddModel(const std::filesystem::path& file,
                                                        const std::string& name, bool withExhaust) {
    if (!lit_) return nullptr;
    std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead(file.string());
    if (!data) return nullptr;
    auto craft = engine::SceneObject::Create(name, root_.Get());
    craft->SetLocalScale(core::Vec3(kCraftScale));
    auto body = engine::SceneObject::Create(name + ".body", craft.Get());
    std::vector<core::Ref<engine::Material>> materials;
    // One material for each entry in the mesh's list, in the list's order: a list of "hull" and
    // "glow" gives lit_ and then glow_. If the glow shader was not found, lit_ stands in for it.
    for (const std::string& kind : data->materials)
        materials.push_back(kind == "glow" && glow_ ? glow_ : lit_);
    // A mesh that lists no materials still needs one to be drawn with.
    if (materials.empty()) materials.push_back(lit_);
    body->AddComponent<engine::MeshFilter>().SetSharedMesh(
        core::Make<engine::Mesh>(std::move(data->mesh), name));
    body->AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
    if (withExhaust) {
        for (const engine::MeshAttachment& point : data->attachments) {
            // Tests for a prefix: "exhaust_left" passes, while "left_exhaust" does not.
            if (point.name.rfind("exhaust", 0) != 0) continue;
            // As a child of the body the nozzle follows the craft's motion, bank and scale, and
            // the attachment's position can be used in mesh units as it is.
            auto nozzle = engine::SceneObject::Create(point.name, body.Get());
            nozzle->SetLocalPosition(point.position);
            nozzle->SetLocalRotation(point.rotation);
            engine::ExhaustEffect::Attach(*nozzle);
        }
    }
    return craft;
}

void FlightShowcase::Update(double seconds) {
    const float t = static_cast<float>(seconds);
    const float scroll = t * kScrollUnitsPerSecond;
    // Where the centre of the view meets the ground: a camera at height h pitched down by p sees
    // it h / tan(p) ahead. The next line does the same for the height the craft fly at, which is
    // reached sooner.
    const float groundAhead = kCameraHeight / std::tan(glm::radians(kPitchDegrees));
    const float flightAhead = (kCameraHeight - kFlightHeight) / std::tan(glm::radians(kPitchDegrees));
    // Set back by groundAhead, the camera has the ground at z = scroll in the middle of the view.
    // In a battle the camera is moved elsewhere and is only read here.
    if (!battle_) camera_->SetLocalPosition({0.0f, kCameraHeight, scroll - groundAhead});
    const float cameraZ = battle_ ? camera_->Position().z : scroll - groundAhead;
    if (jet_) {
        const float weave = std::sin(t * kWeaveRadiansPerSecond);
        // Half of kJetAheadUnits, 24 units, nearer than the centre of the view, which puts the jet
        // in the lower part of the screen. The weave takes it up to 16 units to either side.
        jet_->SetLocalPosition(
            {weave * kWeaveUnits, kFlightHeight, cameraZ + flightAhead - kJetAheadUnits * 0.5f});
        // The cosine is the rate of the sine that moves the jet, so the bank follows its sideways
        // speed: the full 22 degrees when crossing the middle, level at either end.
        jet_->SetLocalEulerAngles({0.0f, 0.0f, -kBankDegrees * std::cos(t * kWeaveRadiansPerSecond)});
    }
    for (size_t i = 0; i < enemies_.size(); ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        // The offset of 2.1 radians keeps the two hostiles out of step. Each drifts between 12 and
        // 32 units out on its own side, and from about 57 to 73 units beyond the centre of the
        // view.
        const float phase = t * 0.45f + static_cast<float>(i) * 2.1f;
        enemies_[i]->SetLocalPosition(
            {side * (22.0f + 10.0f * std::sin(phase)), kFlightHeight,
             cameraZ + flightAhead + kEnemyAheadUnits * 0.55f + 8.0f * std::cos(phase)});
    }
    // The coast loops: a chunk that has fallen behind the camera moves to the far end.
    for (Chunk& chunk : chunks_) {
        // With a loop of 400 units, a chunk at z = 0 moves to 400 once the camera passes 100. A
        // loop, not a single step, lets it catch up after a long jump in time, and the test for a
        // positive length keeps a missing or zero one from looping forever.
        while (loopLength_ > 0 && chunk.z + loopLength_ * 0.25f < cameraZ)
            chunk.z += loopLength_;
        chunk.object->SetLocalPosition({0.0f, 0.0f, chunk.z});
    }
}

} // namespace app
