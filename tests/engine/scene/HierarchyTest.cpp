/*
 * Checks how scene objects form a tree and how placement passes down it. The first tests cover
 * child order, lookup by name and path, active flags and layers; the others convert points,
 * directions and angles between local and world space. SceneObject::Create puts new objects into
 * the active scene of the shared SceneManager, where a path search finds them again. Calls that
 * must be refused run under a log guard that names the expected error, and the test then checks
 * that the object kept its old state.
 */
#include "engine/scene/SceneManager.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using core::Quat;
using core::Vec3;
using engine::SceneObject;

// Compares each axis on its own with an absolute tolerance. The default suits placements of a few
// units; angles read back from a rotation lose more precision, so those checks pass 1e-2.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Hierarchy, ChildrenKeepOrderAndAreFoundByNameAndPath) {
    auto root = SceneObject::Create("Ship");
    auto hull = SceneObject::Create("Hull", root.Get());
    auto wing = SceneObject::Create("Wing", root.Get());
    auto flame = SceneObject::Create("Flame", hull.Get());
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(&root->Child(0), hull.Get());
    EXPECT_EQ(wing->SiblingIndex(), 1);
    // Moving Wing to index 0 pushes Hull to index 1; neither child is lost or replaced.
    wing->SetSiblingIndex(0);
    EXPECT_EQ(&root->Child(0), wing.Get());
    EXPECT_THROW(root->Child(5), core::IndexOutOfRange);

    EXPECT_EQ(root->FindChild("Hull"), hull.Get());
    // FindChild looks at direct children only, and Flame is a grandchild. Find takes a slash path
    // relative to the object it is called on.
    EXPECT_EQ(root->FindChild("Flame"), nullptr);
    EXPECT_EQ(root->Find("Hull/Flame"), flame.Get());
    EXPECT_EQ(root->Find("Hull/Nope"), nullptr);
    // A scene's path starts with the name of the root object, so "Ship" comes first here, while
    // root->Find above leaves it out.
    EXPECT_EQ(engine::SceneManager::Get().ActiveScene().Find("Ship/Hull/Flame"), flame.Get());
    EXPECT_TRUE(flame->IsDescendantOf(*root));
    EXPECT_EQ(&flame->Root(), root.Get());

    // A parent cannot go under its own descendant.
    testing_support::ExpectLog error(core::LogLevel::Error, "own descendant");
    root->SetParent(flame.Get());
    EXPECT_EQ(root->Parent(), nullptr);
}

TEST(Hierarchy, ActiveInTreeFollowsAncestorsAndSceneMembership) {
    auto root = SceneObject::Create("Root");
    auto child = SceneObject::Create("Child", root.Get());
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Hiding the root leaves the child's own flag alone. ActiveInHierarchy also needs every
    // ancestor active, so the child comes back as soon as the root does, with no call on the
    // child.
    root->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Outside every scene nothing is active.
    auto detached = SceneObject::CreateDetached("Loose");
    EXPECT_TRUE(detached->ActiveSelf());
    EXPECT_FALSE(detached->ActiveInHierarchy());
}

TEST(Hierarchy, LayersAreSetOneByOneOrRecursively) {
    auto root = SceneObject::Create("Root");
    auto child = SceneObject::Create("Child", root.Get());
    root->SetLayer(10);
    EXPECT_EQ(child->Layer(), 0);
    root->SetLayerRecursively(13);
    EXPECT_EQ(child->Layer(), 13);
    EXPECT_EQ(child->LayerBit(), 1u << 13);
    testing_support::ExpectLog error(core::LogLevel::Error, "outside 0 to 31");
    // Layers run from 0 to 31, so that each has its bit in a 32-bit mask. 32 is the first value
    // outside; it is refused and the earlier 13 stays.
    root->SetLayer(32);
    EXPECT_EQ(root->Layer(), 13);
}

TEST(Placement, PointsAndDirectionsConvertBothWays) {
    auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent->SetLocalScale(Vec3(2.0f));
    auto child = SceneObject::Create("Child", parent.Get());
    child->SetLocalPosition({0.0f, 0.0f, 1.0f});

    // Yaw 90 turns +z towards +x; the parent's scale doubles the offset.
    ExpectNear(child->Position(), {12.0f, 0.0f, 0.0f});
    // A point takes scale, rotation and position: (0,0,1) doubles to (0,0,2), yaw turns it to
    // (2,0,0), and the parent's position makes it (12,0,0). The inverse undoes these in the
    // opposite order.
    ExpectNear(parent->TransformPoint({0.0f, 0.0f, 1.0f}), {12.0f, 0.0f, 0.0f});
    ExpectNear(parent->InverseTransformPoint({12.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
    // A direction is only rotated, so its length stays 1. TransformVector below also applies the
    // scale and gives 2, but like a direction it ignores the parent's position.
    ExpectNear(parent->TransformDirection({0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f});
    ExpectNear(parent->InverseTransformDirection({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
    ExpectNear(parent->TransformVector({0.0f, 0.0f, 1.0f}), {2.0f, 0.0f, 0.0f});
    ExpectNear(child->Forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(Vec3(child->LocalToWorld() * core::Vec4(0, 0, 0, 1)), child->Position());

    // Setting the world position solves for the local one: (10,4,0) less the parent's (10,0,0) is
    // (0,4,0), yaw leaves y alone, and dividing by the scale of 2 gives (0,2,0).
    child->SetPosition({10.0f, 4.0f, 0.0f});
    ExpectNear(child->LocalPosition(), {0.0f, 2.0f, 0.0f});
}

TEST(Placement, EulerAnglesFollowZThenXThenYAndReadBackInRange) {
    auto o = SceneObject::Create("O");
    struct Case {
        Vec3 degrees;
        Vec3 forward;
    };
    const float s = std::sin(glm::radians(30.0f)), c = std::cos(glm::radians(30.0f));
    // The last case tells the rotation orders apart. Pitch 30 first gives (0,-s,c), and yaw 90
    // then swings the z part onto x: (c,-s,0). With yaw first, forward would already lie on the x
    // axis and the pitch would not move it.
    const Case cases[] = {
        {{30.0f, 0.0f, 0.0f}, {0.0f, -s, c}}, // +x pitches down
        {{0.0f, 90.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 45.0f}, {0.0f, 0.0f, 1.0f}}, // roll keeps forward
        {{30.0f, 90.0f, 0.0f}, {c, -s, 0.0f}},     // pitch applies before yaw
    };
    for (const Case& k : cases) {
        o->SetLocalEulerAngles(k.degrees);
        ExpectNear(o->Forward(), k.forward);
    }
    const Vec3 readBack[] = {{10.0f, 20.0f, 30.0f}, {350.0f, 270.0f, 5.0f}, {0.0f, 359.0f, 0.0f}};
    for (const Vec3& d : readBack) {
        o->SetLocalEulerAngles(d);
        ExpectNear(o->LocalEulerAngles(), d, 1e-2f);
    }
    // Angles read back between 0 and 360, so -10 returns as 350 and -90 as 270.
    o->SetLocalEulerAngles({-10.0f, -90.0f, 0.0f});
    ExpectNear(o->LocalEulerAngles(), {350.0f, 270.0f, 0.0f}, 1e-2f);
    // A quaternion of all zeros has no length and describes no rotation. The object must end up
    // facing +z, as if unrotated, and not with NaN in its axes.
    o->SetLocalRotation(Quat(0.0f, 0.0f, 0.0f, 0.0f));
    ExpectNear(o->Forward(), {0.0f, 0.0f, 1.0f});
}

TEST(Placement, ReparentKeepsWorldPlacementOrLocalValues) {
    auto a = SceneObject::Create("A");
    a->SetLocalPosition({5.0f, 0.0f, 0.0f});
    a->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    a->SetLocalScale(Vec3(2.0f));
    auto kept = SceneObject::Create("Kept");
    kept->SetLocalPosition({1.0f, 2.0f, 3.0f});
    // With true the world placement is kept and the local values are recomputed. The parent's
    // scale is 2, so the local scale has to become 0.5 for LossyScale to stay 1.
    kept->SetParent(a.Get(), true);
    ExpectNear(kept->Position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(kept->Forward(), {0.0f, 0.0f, 1.0f});
    ExpectNear(kept->LossyScale(), Vec3(1.0f));

    auto local = SceneObject::Create("Local");
    local->SetLocalPosition({1.0f, 2.0f, 3.0f});
    local->SetParent(a.Get(), false);
    ExpectNear(local->LocalPosition(), {1.0f, 2.0f, 3.0f});
    // With false the local values stay and the world placement changes: (1,2,3) doubles to
    // (2,4,6), yaw 90 turns that to (6,4,-2), and adding the parent's position gives (11,4,-2).
    ExpectNear(local->Position(), a->TransformPoint({1.0f, 2.0f, 3.0f}));

    // Unparenting keeps the object in its scene as a root.
    kept->SetParent(nullptr);
    // SetParent without a second argument keeps the world placement, as passing true does.
    ExpectNear(kept->Position(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(kept->GetScene(), &engine::SceneManager::Get().ActiveScene());
    EXPECT_EQ(kept->Parent(), nullptr);
}

} // namespace
