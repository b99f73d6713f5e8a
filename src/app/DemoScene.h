#pragma once
// The first scene until the game's own start-up takes over: a camera clearing to the
// menu's navy, lit, looking at every baked model found in the content, each scaled
// to one cell of a grid and turning slowly in place.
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
    static constexpr float kTurnDegreesPerSecond = 24.0f;
    static constexpr float kCellSize = 3.0f;
    // Models fill this share of their cell.
    static constexpr float kModelShareOfCell = 0.8f;

private:
    void AddModels(const std::filesystem::path& contentFolder);
    // Puts the camera where the whole grid fits the screen.
    void FrameGrid(int columns, int rows);

    engine::Engine& engine_;
    core::Ref<engine::SceneObject> camera_;
    core::Ref<engine::SceneObject> lights_;
    core::Ref<engine::SceneObject> grid_;
    int models_ = 0;
};

} // namespace app
