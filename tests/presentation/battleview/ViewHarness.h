#pragma once
// Runs the real simulation and the front end together, headless: the simulation's
// level fixtures, the view's template fixtures, a manual step clock, and the scene
// stepped after every frame the way the frame loop does.
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/TextResources.h"
#include "engine/assets/Resources.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

#include <map>
#include <memory>
#include <string>

namespace view_test {

using namespace Tarvok::Battle;

// The simulation's level and entity files, with extra texts that override or add files.
class LevelTexts : public Core::TextResources {
public:
    LevelTexts();
    // Reads from another folder: the baked content, for instance.
    explicit LevelTexts(const std::string& folder);
    std::optional<std::string> Load(std::string_view path) const override;
    std::map<std::string, std::string, std::less<>> extra;

private:
    Core::FolderTextResources folder_;
};

// The view's packaged resources: the template fixtures of this folder, or another folder
// such as the baked content (with its meshes).
class ViewContent {
public:
    ViewContent();
    explicit ViewContent(const std::string& folder);
    ~ViewContent();
    engine::Resources resources;
};

class ViewBattle {
public:
    explicit ViewBattle(const std::string& levelID, FrontEnd::IBattleViewHost* host = nullptr,
                        LevelTexts* texts = nullptr);
    ~ViewBattle();

    // Advances the clock by ms; on a stepped frame runs the simulation, then the view;
    // then the scene's frame. Returns the steps.
    int Frame(int64_t ms);
    template <class Pred>
    bool RunUntil(Pred pred, float limitSeconds = 60.0f) {
        while (!pred()) {
            if (level->CurrentTime > limitSeconds) return false;
            Frame(16);
        }
        return true;
    }
    void Touch() { connection->Controll.StartNewTarget(); }
    // Touches and runs until the level is running.
    void StartRunning();

    LevelTexts ownTexts;
    LevelTexts* texts;
    std::unique_ptr<Core::StartLevelData> start;
    BackEnd::DirectPlayerSocket socket;
    std::unique_ptr<BackEnd::DirectLevelConnection> connection;
    core::Ref<BackEnd::LevelBackend> level;
    core::Ref<FrontEnd::LevelFrontEnd> front;
    double sceneSeconds = 0.0;
    uint64_t sceneFrame = 0;

private:
    int64_t clockMs_ = 0;
};

} // namespace view_test
