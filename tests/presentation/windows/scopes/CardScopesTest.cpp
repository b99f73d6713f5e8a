// The card scenes' components: the face by rarity, the camera that rides its handler,
// and the chest's opening callback.
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/items/InventoryItemPrefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/windows/scopes/CardOfferScope.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/RewardOpenScope.h"

#include <gtest/gtest.h>

namespace windows_test {
namespace {

using namespace Tarvok::GUI::Scopes;
using namespace Tarvok::Progress;

// Checks the card scene components without a window or fixture: each test builds its own scene
// objects, adds components in code and fills their underscore fields by hand. The face and chest
// tests are driven by direct calls, with CardOpened and CrateOpened called where the model's event
// would come. The camera test steps the scene manager instead, because the rig moves only when a
// frame runs.
core::Ref<Reward> Of(ItemRarity rarity) {
    return core::Make<Reward_Stars>(1, rarity, RewardType::Silver, 5, 5, nullptr);
}

// The tests compare materials by address, so each face needs an object of its own. The references
// here keep all three alive for the whole test.
struct Faces {
    core::Ref<engine::Material> common = core::Make<engine::Material>(nullptr, "common");
    core::Ref<engine::Material> rare = core::Make<engine::Material>(nullptr, "rare");
    core::Ref<engine::Material> epic = core::Make<engine::Material>(nullptr, "epic");
};

TEST(CardScopes, TheFaceFollowsTheRarityAndAnUnknownOneKeepsIt) {
    Faces faces;
    core::Ref<engine::SceneObject> root = engine::SceneObject::Create("CardScope");
    auto& face = root->AddComponent<engine::MeshRenderer>();
    auto& scope = root->AddComponent<CardOfferScope>();
    scope._faceRenderer = &face;
    scope._commonMaterial = faces.common;
    scope._rareMaterial = faces.rare;
    scope._epicMaterial = faces.epic;
    scope.SetReward(*Of(ItemRarity::Rare));
    EXPECT_EQ(face.SharedMaterial(), faces.rare.Get());
    // Elite has no material of its own here: it shares the epic one, so three materials serve four
    // rarities.
    scope.SetReward(*Of(ItemRarity::Elite));
    EXPECT_EQ(face.SharedMaterial(), faces.epic.Get());
    // The value 3 is one the scope refuses. The check after it shows that the throw comes before
    // the face is touched, as the epic material from the previous call is still on it.
    EXPECT_THROW(scope.SetReward(*Of(static_cast<ItemRarity>(3))), std::invalid_argument);
    EXPECT_EQ(face.SharedMaterial(), faces.epic.Get());

    // The second scope shares the same renderer, which still holds the epic material, so finding
    // the common one after PlayOpen proves that this call changed it.
    auto& opening = root->AddComponent<RewardOpenScope>();
    opening._faceRenderer = &face;
    opening._commonMaterial = faces.common;
    bool opened = false;
    opening.PlayOpen(*Of(ItemRarity::Common), [&] { opened = true; });
    EXPECT_EQ(face.SharedMaterial(), faces.common.Get()) << "face and state change in the same call";
    EXPECT_FALSE(opened) << "the callback waits for the card's opened event";
    opening.CardOpened();
    EXPECT_TRUE(opened);
    // A try block is used rather than EXPECT_THROW because the text matters too: it carries the
    // number of the refused rarity. ADD_FAILURE catches the case where nothing is thrown.
    try {
        opening.PlayOpen(*Of(static_cast<ItemRarity>(3)), [] {});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unsupported reward type '3'");
    }
}

TEST(CardScopes, TheCameraRigRidesItsHandlerUntilItHasNone) {
    core::Ref<engine::SceneObject> root = engine::SceneObject::Create("CardScope");
    core::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig", root.Get());
    core::Ref<engine::SceneObject> handler = engine::SceneObject::Create("Handler");
    auto& scope = root->AddComponent<CardOfferScope>();
    scope._cameraHolder = rig.Get();
    engine::SceneManager& scenes = engine::SceneManager::Get();
    uint64_t frame = 0;
    // Braced arguments are evaluated left to right, so the time uses the frame number before it is
    // raised: the first step passes time 0 and frame 1, the second 1/60 and frame 2.
    auto step = [&] { scenes.RunFrame({1.0f / 60.0f, static_cast<double>(frame) / 60.0, ++frame}); };
    step();
    EXPECT_EQ(rig->Position(), core::Vec3(0.0f)) << "no handler, no follow";
    scope.SetCameraHandler(handler.Get());
    handler->SetPosition({3.0f, 4.0f, 5.0f});
    handler->SetEulerAngles({0.0f, 90.0f, 0.0f});
    step();
    EXPECT_NEAR(rig->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rig->EulerAngles().y, 90.0f, 1e-3f);
    handler->SetPosition({7.0f, 0.0f, 0.0f});
    step();
    EXPECT_NEAR(rig->Position().x, 7.0f, 1e-4f) << "frame by frame";
    // Clearing the handler must stop the follow without resetting the rig: the handler moves on to
    // 9 while the rig keeps the 7 of its last followed frame.
    scope.SetCameraHandler(nullptr);
    handler->SetPosition({9.0f, 0.0f, 0.0f});
    step();
    EXPECT_NEAR(rig->Position().x, 7.0f, 1e-4f) << "the rig stays where it was";
}

TEST(CardScopes, AChestRunsItsOpeningCallbackFromTheEventOnly) {
    core::Ref<engine::SceneObject> chest = engine::SceneObject::Create("Chest");
    auto& definition = chest->AddComponent<ChestModelDefinition>();
    // The event may come with no callback stored, and it must then pass quietly.
    definition.CrateOpened(); // none stored: nothing
    int opened = 0;
    definition.OpenAnimation([&] { ++opened; });
    EXPECT_EQ(opened, 0);
    definition.CrateOpened();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace windows_test
