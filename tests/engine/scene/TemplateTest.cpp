/*
 * Builds small detached object trees, turns them into templates and checks what Instantiate makes
 * of them. The first test fills a component with references of many kinds and looks at where they
 * lead in the copy, along with layers, placement and flags. The second looks at where a copy
 * lands: under a parent, at a given world placement, or loose in the active scene.
 */
#include "engine/scene/Probe.h"

#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

// Holds every kind of reference a component may keep.
class Turret : public engine::ComponentOf<Turret> {
public:
    core::Weak<SceneObject> muzzle;
    core::Weak<Turret> partner;
    SceneObject* base = nullptr;
    std::vector<core::Weak<SceneObject>> barrels;
    core::Ref<engine::Template> shot;
    core::Weak<SceneObject> outside;
    float heat = 0.0f;
    // What Awake saw, to prove references are remapped before any hook runs.
    bool awakeSawOwnMuzzle = false;

    // A reference left out here would still lead into the source tree after a copy. The field heat
    // is a plain value, so it needs no mapping.
    void RemapReferences(const engine::ReferenceMap& map) override {
        map(muzzle);
        map(partner);
        map(base);
        map(barrels);
        map(shot);
        map(outside);
    }

protected:
    // The source's muzzle hangs under another root, so a reference not yet remapped gives false
    // here.
    void Awake() override { awakeSawOwnMuzzle = muzzle && muzzle->IsDescendantOf(Owner().Root()); }
};

TEST(Template, CopyRemapsInnerReferencesAndSharesOuterOnes) {
    auto shotTemplate = engine::Template::FromObject(SceneObject::CreateDetached("Shot"));
    auto outside = SceneObject::Create("World");

    // Detached, so the components in the source tree do not start; the checks on HasStarted and
    // ActiveInHierarchy rely on it.
    auto root = SceneObject::CreateDetached("Tank");
    root->SetLayer(13);
    auto muzzle = SceneObject::Create("Muzzle", root.Get());
    muzzle->SetLocalPosition({0.0f, 1.0f, 2.0f});
    auto spare = SceneObject::Create("Spare", root.Get());
    spare->SetActive(false);
    Turret& turret = root->AddComponent<Turret>();
    Turret& second = muzzle->AddComponent<Turret>();
    turret.muzzle = muzzle;
    // Points at a component on a child object, so the copy has to match components across the tree
    // as well as objects.
    turret.partner = &second;
    turret.base = root.Get();
    turret.barrels = {muzzle, spare};
    turret.shot = shotTemplate;
    turret.outside = outside;
    turret.heat = 0.5f;
    second.SetEnabled(false);
    auto tpl = engine::Template::FromObject(root);

    auto copy = engine::Instantiate(*tpl);
    Turret* copied = copy->GetComponent<Turret>();
    ASSERT_NE(copied, nullptr);
    SceneObject* copiedMuzzle = copy->FindChild("Muzzle");
    ASSERT_NE(copiedMuzzle, nullptr);
    EXPECT_NE(copy->InstanceId(), root->InstanceId());
    EXPECT_EQ(copied->muzzle.Get(), copiedMuzzle);
    EXPECT_EQ(copied->partner.Get(), copiedMuzzle->GetComponent<Turret>());
    EXPECT_EQ(copied->base, copy.Get());
    ASSERT_EQ(copied->barrels.size(), 2u);
    EXPECT_EQ(copied->barrels[1].Get(), copy->FindChild("Spare"));
    EXPECT_EQ(copied->shot, shotTemplate);
    EXPECT_EQ(copied->outside.Get(), outside.Get());
    EXPECT_EQ(copied->heat, 0.5f);
    EXPECT_TRUE(copied->awakeSawOwnMuzzle);
    // The template itself is untouched and inert.
    EXPECT_EQ(turret.muzzle.Get(), muzzle.Get());
    EXPECT_FALSE(turret.HasStarted());
    EXPECT_FALSE(root->ActiveInHierarchy());

    // Object state comes along: layer, placement, own flags.
    EXPECT_EQ(copy->Layer(), 13);
    EXPECT_EQ(copiedMuzzle->LocalPosition(), muzzle->LocalPosition());
    EXPECT_FALSE(copy->FindChild("Spare")->ActiveSelf());
    EXPECT_FALSE(copiedMuzzle->GetComponent<Turret>()->Enabled());
}

TEST(Template, InstantiateUnderParentKeepsLocalValuesOrTakesWorldPlacement) {
    auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({100.0f, 0.0f, 0.0f});
    auto source = SceneObject::CreateDetached("Thing");
    source->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto tpl = engine::Template::FromObject(source);

    // The local x of 1 is kept and added to the parent's 100, hence 101.
    auto local = engine::Instantiate(*tpl, parent.Get());
    EXPECT_EQ(local->Parent(), parent.Get());
    EXPECT_EQ(local->Position(), core::Vec3(101.0f, 0.0f, 0.0f));
    // The position is taken as a world one even with a parent: the local x has to become 5 - 100 =
    // -95.
    auto placed = engine::Instantiate(*tpl, {5.0f, 6.0f, 7.0f}, core::Quat(1, 0, 0, 0), parent.Get());
    EXPECT_EQ(placed->Position(), core::Vec3(5.0f, 6.0f, 7.0f));
    auto loose = engine::Instantiate(*tpl);
    EXPECT_EQ(loose->GetScene(), &engine::SceneManager::Get().ActiveScene());
    EXPECT_TRUE(loose->ActiveInHierarchy());
}

} // namespace
