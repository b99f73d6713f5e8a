#pragma once
// The first scene until the game's own start-up takes over: the menu's navy behind
// whatever the engine can show.
#include "core/Signal.h"
#include "engine/render/Color.h"

namespace engine {
class Engine;
}

namespace app {

class DemoScene {
public:
    explicit DemoScene(engine::Engine& engine);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // The menu's background, #0B1424.
    static constexpr engine::Color kNavy{11.0f / 255.0f, 20.0f / 255.0f, 36.0f / 255.0f, 1.0f};

private:
    void Render();

    engine::Engine& engine_;
};

} // namespace app
