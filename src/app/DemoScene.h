#pragma once
// The first scene until the game's own start-up takes over: a camera clearing to the
// menu's navy, lit, with every baked model found in the content on a slow turntable.
#include "core/Ref.h"
#include "engine/render/Color.h"

#include <filesystem>

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace app {

class DemoScene {
public:
    DemoScene(engine::Engine& engine, const std::filesystem::path& contentFolder);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    int ModelCount() const { return models_; }

    // The menu's background, #0B1424.
    static constexpr engine::Color kNavy{11.0f / 255.0f, 20.0f / 255.0f, 36.0f / 255.0f, 1.0f};
    static constexpr float kTurnDegreesPerSecond = 20.0f;

private:
    void AddModels(const std::filesystem::path& contentFolder);

    engine::Engine& engine_;
    core::Ref<engine::SceneObject> camera_;
    core::Ref<engine::SceneObject> lights_;
    core::Ref<engine::SceneObject> turntable_;
    int models_ = 0;
};

} // namespace app
