#pragma once
// Until the battle environment exists, the showcase can fly a real level: the
// simulation and its view run the first level of the baked content under the
// showcase's camera, with the jet weaving on its own, and start over at the end.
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
    // Set in the environment to fly the level instead of the posed models.
    static constexpr const char* kEnableVariable = "TARVOK_BATTLE_SHOWCASE";

    // Null when the content holds no such level.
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

    std::filesystem::path content_;
    core::Weak<engine::SceneObject> camera_;
    std::unique_ptr<Run> run_;
    float time_ = 0.0f;
    float endedFor_ = 0.0f;
};

} // namespace app
