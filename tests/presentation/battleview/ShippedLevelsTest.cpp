// Every baked level, flown for a while by the real simulation and drawn by the front end
// from the baked templates: any template that fails to load, a view that a template
// names but nobody declares, or a missing shot model shows up here as a logged error.
#include "presentation/battleview/ViewHarness.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/shots/ShotMaterialManager.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"
#include "presentation/battleview/voxel/VoxelText.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace view_test {
namespace {

namespace fs = std::filesystem;

// Frames of 16 ms: long enough for the first waves and their shots.
constexpr int kFlightFrames = 1500;

std::vector<std::string> BakedLevels() {
    std::vector<std::string> ids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(TARVOK_TEST_CONTENT) / "data" / "levels", ec))
        if (entry.path().extension() == ".json") ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(ShippedLevels, EveryBakedLevelLoadsAndFliesThroughTheFrontEnd) {
    const std::vector<std::string> levels = BakedLevels();
    ASSERT_GE(levels.size(), 2u) << "no baked levels under " << TARVOK_TEST_CONTENT;
    ViewContent content(TARVOK_TEST_CONTENT);
    LevelTexts texts(TARVOK_TEST_CONTENT);
    for (const std::string& id : levels) {
        SCOPED_TRACE(id);
        ViewBattle battle(id, nullptr, &texts);
        // The level's scene loads too, with every component it names.
        const std::string scene = std::string(battle.start->Config.Get("head").Get("scene").AsString());
        auto sceneTemplate = Nimbra::Common::Utillities::LoadResource<engine::Template>("scenes/" + scene);
        ASSERT_TRUE(sceneTemplate) << scene;
        core::Ref<engine::SceneObject> sceneRoot = engine::Instantiate(*sceneTemplate);

        battle.StartRunning();
        size_t shown = 0;
        for (int frame = 0; frame < kFlightFrames; ++frame)
            battle.Frame(16);
        for (const auto& entity : battle.front->Entities())
            if (entity->RootObject() && entity->RootObject()->ActiveSelf()) ++shown;
        EXPECT_GT(shown, 1u) << "only the jet was ever shown";
        sceneRoot->Remove();
    }
}

// Every entity the levels and the hangar can spawn has a view that loads: a field the
// view lacks, or a reference it cannot take, leaves that entity unseen in a battle.
TEST(ShippedLevels, EveryBakedEntityViewLoads) {
    ViewContent content(TARVOK_TEST_CONTENT);
    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator(fs::path(TARVOK_TEST_CONTENT) / "entities"))
        if (entry.path().extension() == ".template") ids.push_back(entry.path().stem().string());
    ASSERT_GT(ids.size(), 50u);
    std::vector<std::string> unloaded;
    for (const std::string& id : ids)
        if (!Nimbra::Common::Utillities::LoadResource<engine::Template>("entities/" + id))
            unloaded.push_back(id);
    EXPECT_TRUE(unloaded.empty()) << "first of " << unloaded.size() << ": " << unloaded.front();
}

// The shot material and the score text come packaged, not as stand-ins built in code.
TEST(ShippedLevels, ShotAndScoreMaterialsComeFromTheContent) {
    using namespace Tarvok::Battle::FrontEnd;
    ViewContent content(TARVOK_TEST_CONTENT);
    auto texture = core::Make<engine::Texture>(8, 8);
    engine::Material* shot = ShotMaterialManager::GetMaterial(texture.Get(), ShotSpriteLayer::Overlay,
                                                              ShotSpriteBlending::Additive);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Name(), ShotMaterialManager::kTemplatePath);
    EXPECT_EQ(shot->GetShader()->Name(), "Tarvok/Sprite");
    EXPECT_EQ(shot->RenderQueue(), ShotMaterialManager::kOverlayQueue);
    ShotMaterialManager::Clear();

    core::Ref<engine::Template> prefab = VoxelGenerator::EffectPrefab();
    ASSERT_TRUE(prefab);
    auto* text = prefab->Root().GetComponent<VoxelText>();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->_meshMat);
    EXPECT_EQ(text->_meshMat->Name(), "materials/VoxelText");
    EXPECT_EQ(text->_meshMat->GetShader()->Name(), "Tarvok/Lit");
    EXPECT_TRUE(text->_meshMat->IsKeywordEnabled("VOXEL_TEXT_ON"));
}

} // namespace
} // namespace view_test
