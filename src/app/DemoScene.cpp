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
#include <vector>

namespace app {

namespace {

constexpr float kModelSpacing = 6.0f;
constexpr const char* kLitShader = "Tarvok/Lit";

} // namespace

DemoScene::DemoScene(engine::Engine& engine, const std::filesystem::path& contentFolder)
    : engine_(engine) {
    camera_ = engine::SceneObject::Create("Camera");
    camera_->SetLocalPosition({0.0f, 6.0f, -14.0f});
    camera_->SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    engine::Camera& camera = camera_->AddComponent<engine::Camera>();
    camera.clearFlags = engine::ClearFlags::Color;
    camera.clearColor = kNavy;
    camera.fieldOfView = 50.0f;
    camera.nearPlane = 0.05f;

    lights_ = engine::SceneObject::Create("Lights");
    auto key = engine::SceneObject::Create("Key", lights_.Get());
    key->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    key->AddComponent<engine::Light>().kind = engine::Light::Kind::Key;
    auto rim = engine::SceneObject::Create("Rim", lights_.Get());
    rim->SetLocalEulerAngles({10.0f, 160.0f, 0.0f});
    engine::Light& rimLight = rim->AddComponent<engine::Light>();
    rimLight.kind = engine::Light::Kind::Rim;
    rimLight.color = {0.55f, 0.7f, 1.0f, 1.0f};
    auto ambient = engine::SceneObject::Create("Ambient", lights_.Get());
    engine::Light& ambientLight = ambient->AddComponent<engine::Light>();
    ambientLight.kind = engine::Light::Kind::Ambient;
    ambientLight.color = {0.35f, 0.42f, 0.55f, 1.0f};
    ambientLight.intensity = 0.6f;

    turntable_ = engine::SceneObject::Create("Turntable");
    AddModels(contentFolder);
    engine_.On(
        engine::FrameStage::Updates,
        [this](const engine::Time& time) {
            turntable_->SetLocalEulerAngles({0.0f, float(time.SinceStart()) * kTurnDegreesPerSecond, 0.0f});
        },
        this);
}

DemoScene::~DemoScene() {
    engine_.OffOwner(this);
    for (auto* object : {&camera_, &lights_, &turntable_})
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
    std::sort(files.begin(), files.end());
    core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kLitShader);
    if (!shader) return;
    auto material = core::Make<engine::Material>(shader, "demo");

    const float first = -0.5f * kModelSpacing * float(files.size() - 1);
    for (const std::filesystem::path& file : files) {
        std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead(file.string());
        if (!data) continue;
        auto model = engine::SceneObject::Create(file.stem().string(), turntable_.Get());
        model->SetLocalPosition({first + kModelSpacing * float(models_), 0.0f, 0.0f});
        model->AddComponent<engine::MeshFilter>().SetSharedMesh(
            core::Make<engine::Mesh>(std::move(data->mesh), file.stem().string()));
        model->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        ++models_;
    }
    core::Log::Message("demo scene: {} models", models_);
}

} // namespace app
