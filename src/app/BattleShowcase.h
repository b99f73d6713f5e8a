#pragma once
// Until the battle environment exists, the showcase flies a real level: the level's
// scene (lights, fog, ground) with the simulation and its view running the first
// level of the baked content under the showcase's camera, the jet weaving on its
// own, and everything starting over at the end.
#include "core/Ref.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace app {

class BattleShowcase {
public:
    static constexpr const char* kLevelID = "company_1_01";
    static bool HasLevel(const std::filesystem::path& contentFolder);
    // Null when the content holds no such level or it fails to load.
    static std::unique_ptr<BattleShowcase> TryStart(const std::filesystem::path& contentFolder,
                                                    engine::SceneObject& camera);
    ~BattleShowcase();
    BattleShowcase(const BattleShowcase&) = delete;
    BattleShowcase& operator=(const BattleShowcase&) = delete;

    void Update(float seconds);

private:
    struct Run;
    BattleShowcase(std::filesystem::path contentFolder, engine::SceneObject& camera);
    bool Begin();
    void End();

    std::filesystem::path content_;
    core::Weak<engine::SceneObject> camera_;
    std::unique_ptr<Run> run_;
    float time_ = 0.0f;
    float endedFor_ = 0.0f;
};

} // namespace app
