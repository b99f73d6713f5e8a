/*
 * Shows the baked models on a turntable grid. The constructor makes the camera, the lights and the
 * grid's parent, loads the models into cells and aims the camera once, for the screen size at that
 * moment. From then on the only work per frame is a callback in the Updates stage that turns the
 * grid's children. Without models or the shader the scene still stands, as an empty navy screen.
 */
#include "app/DemoScene.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

constexpr const char* kLitShader = "Tarvok/Lit";
constexpr float kFieldOfViewDegrees = 40.0f;
constexpr float kCameraPitchDegrees = 28.0f;
// The grid fills this share of the screen's narrower fit.
constexpr float kGridShareOfScreen = 0.92f;
// Each model starts turned a little further than the one before, so they do not
// all show the same side.
constexpr float kPhaseDegreesPerModel = 40.0f;

} // namespace

DemoScene::DemoScene(engine::Engine& engine, const std::filesystem::path& contentFolder)
    : engine_(engine) {
    camera_ = engine::SceneObject::Create("Camera");
    engine::Camera& camera = camera_->AddComponent<engine::Camera>();
    camera.clearFlags = engine::ClearFlags::Color;
    camera.clearColor = kNavy;
    camera.fieldOfView = kFieldOfViewDegrees;
    camera.nearPlane = 0.05f;

    lights_ = engine::SceneObject::Create("Lights");
    auto key = engine::SceneObject::Create("Key", lights_.Get());
    key->SetLocalEulerAngles({45.0f, 35.0f, 0.0f});
    key->AddComponent<engine::Light>().kind = engine::Light::Kind::Key;
    auto rim = engine::SceneObject::Create("Rim", lights_.Get());
    // A yaw of 200 against the key light's 35 brings this light from nearly the opposite side,
    // which picks out the models' edges.
    rim->SetLocalEulerAngles({15.0f, 200.0f, 0.0f});
    engine::Light& rimLight = rim->AddComponent<engine::Light>();
    rimLight.kind = engine::Light::Kind::Rim;
    rimLight.color = {0.55f, 0.7f, 1.0f, 1.0f};
    auto ambient = engine::SceneObject::Create("Ambient", lights_.Get());
    engine::Light& ambientLight = ambient->AddComponent<engine::Light>();
    ambientLight.kind = engine::Light::Kind::Ambient;
    ambientLight.color = {0.35f, 0.42f, 0.55f, 1.0f};
    ambientLight.intensity = 0.6f;

    grid_ = engine::SceneObject::Create("Models");
    AddModels(contentFolder);
    engine_.On(
        engine::FrameStage::Updates,
        [this](const engine::Time& time) {
            // The angle comes from the total time and not from a running sum, so no error builds
            // up. After 10 s the turn is 240 degrees, and the third model stands at 240 + 2 * 40 =
            // 320.
            const float turn = float(time.SinceStart()) * kTurnDegreesPerSecond;
            for (int i = 0; i < grid_->ChildCount(); ++i)
                grid_->Child(i).SetLocalEulerAngles({0.0f, turn + kPhaseDegreesPerModel * float(i), 0.0f});
        },
        this);
}

DemoScene::~DemoScene() {
    // The callback captures this and walks the grid, so it has to go before the objects do. The
    // owner given to On is the key it is found by.
    engine_.OffOwner(this);
    for (auto* object : {&camera_, &lights_, &grid_})
        if (*object) (*object)->Remove();
}

void DemoScene::AddModels(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "models";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".mesh") files.push_back(entry.path());
    if (files.empty()) return;
    // Directory order is unspecified; sorting keeps each model in the same cell from run to run.
    std::sort(files.begin(), files.end());
    core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kLitShader);
    if (!shader) return;
    auto material = core::Make<engine::Material>(shader, "demo");

    std::vector<engine::MeshFileData> models;
    std::vector<std::string> names;
    for (const std::filesystem::path& file : files) {
        std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead(file.string());
        // Files that cannot be read or have no extent drop out before the grid is sized, so they
        // leave no holes, and models and names stay in step.
        if (!data || data->bounds.Empty()) continue;
        models.push_back(std::move(*data));
        names.push_back(file.stem().string());
    }
    const int count = int(models.size());
    if (count == 0) return;
    // As many columns as make the grid about the screen's shape.
    const core::IVec2 screen = engine_.ScreenPixels();
    const float aspect = float(screen.x) / float(std::max(1, screen.y));
    // With c columns and count / c rows, a grid of the screen's shape needs c * c = count *
    // aspect. Twelve models on 540x1168 give sqrt(12 * 0.46) = 2.36, so 2 columns and, rounding
    // up, 6 rows. The clamp keeps at least one column on a very narrow screen.
    const int columns = std::clamp(int(std::lround(std::sqrt(float(count) * aspect))), 1, count);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const engine::Bounds& bounds = models[size_t(i)].bounds;
        const core::Vec3 size = bounds.Size();
        // The longest side becomes 3 * 0.8 = 2.4 units, so a model 6 units long is scaled by 0.4.
        // The small floor avoids dividing by zero for a degenerate model.
        const float scale = kCellSize * kModelShareOfCell / std::max({size.x, size.y, size.z, 1e-3f});
        const int column = i % columns;
        const int row = i / columns;
        // The pivot turns in the cell's centre; the model inside it is centred on it.
        auto pivot = engine::SceneObject::Create(names[size_t(i)], grid_.Get());
        // Centres the grid on the origin with the first row on top: 2 columns lie at x = -1.5 and
        // 1.5, and 6 rows run from y = 7.5 down to -7.5.
        pivot->SetLocalPosition({kCellSize * (float(column) - 0.5f * float(columns - 1)),
                                 kCellSize * (0.5f * float(rows - 1) - float(row)), 0.0f});
        auto model = engine::SceneObject::Create(names[size_t(i)] + ".mesh", pivot.Get());
        model->SetLocalScale(core::Vec3(scale));
        // Scale applies before position, so the centre's offset has to be scaled too for it to
        // land on the pivot.
        model->SetLocalPosition(-bounds.Center() * scale);
        model->AddComponent<engine::MeshFilter>().SetSharedMesh(
            core::Make<engine::Mesh>(std::move(models[size_t(i)].mesh), names[size_t(i)]));
        model->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        ++models_;
    }
    FrameGrid(columns, rows);
    core::Log::Message("demo scene: {} models", models_);
}

void DemoScene::FrameGrid(int columns, int rows) {
    const core::IVec2 screen = engine_.ScreenPixels();
    const float aspect = float(screen.x) / float(std::max(1, screen.y));
    const float halfTan = std::tan(glm::radians(kFieldOfViewDegrees * 0.5f)) * kGridShareOfScreen;
    const float width = kCellSize * float(columns);
    const float height = kCellSize * float(rows);
    // The larger of the distances that fit the height and the width, plus half a cell for the
    // models' depth towards the camera. For 2 by 6 cells at 540x1168 the height needs about 26.9
    // units and the width 19.4, so the camera stands 28.4 away.
    const float distance =
        std::max(height / (2.0f * halfTan), width / (2.0f * halfTan * aspect)) + kCellSize * 0.5f;
    const float pitch = glm::radians(kCameraPitchDegrees);
    // Looking a little down at the grid's centre, from in front of it (-z).
    camera_->SetLocalPosition({0.0f, distance * std::sin(pitch), -distance * std::cos(pitch)});
    // The same pitch that raised the camera tilts it down, so it looks straight at the origin.
    camera_->SetLocalEulerAngles({kCameraPitchDegrees, 0.0f, 0.0f});
}

} // namespace app
