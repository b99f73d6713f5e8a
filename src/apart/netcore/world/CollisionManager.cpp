/*
 * Finds which registered objects touch and leaves the pairs in ActiveCollisions. RegisterColliders
 * files an object's colliders under its category, CheckCollisions walks the enabled category
 * pairs, and CheckColliderPair picks a contact test from a table indexed by the two shapes. The
 * category mask belongs to the process, not to one manager, so constructing a manager replaces it
 * for the others too. The lists hold plain pointers, so an object must be unregistered while its
 * colliders still exist.
 */
#include "apart/netcore/world/CollisionManager.h"

#include "apart/netcore/world/GameObject.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Tarvok::Core::Battle::Server {

namespace {

// Shared by all managers; the constructor writes it and CheckCollisions copies it, both under
// gMaskLock.
CollisionManager::Mask gMask;
std::mutex gMaskLock;

float Distance2(const Base2DCollider& a, const Base2DCollider& b) {
    const core::Vec2 d = a.Center2World() - b.Center2World();
    return d.x * d.x + d.y * d.y;
}

// Only circles have contact tests, against points, circles and rectangles; every
// other pair (polygons included) answers no contact, and a rectangle's size is not
// taken from its shape.
bool Never(const Base2DCollider&, const Base2DCollider&) { return false; }

// The order of the arguments does not matter, since either radius may supply the circle. With
// radius 5 and a point 3 and 4 away, 25 <= 25 counts as contact.
bool CirleVsPoint(const Base2DCollider& col1, const Base2DCollider& col2) {
    const float d2 = Distance2(col1, col2);
    if (col1.Radius > 0 && d2 <= col1.Radius * col1.Radius) return true;
    return col2.Radius > 0 && d2 <= col2.Radius * col2.Radius;
}

// The sum of the squared radii, as the shapes are tuned to it.
bool CirleVsCircle(const Base2DCollider& col1, const Base2DCollider& col2) {
    // Radii 3 and 4 give 9 + 16 = 25, so contact holds up to a centre distance of 5.
    return Distance2(col1, col2) <= col1.Radius * col1.Radius + col2.Radius * col2.Radius;
}

// The rectangle stays aligned to the axes, as no rotation enters the test. For a 4 by 2 rectangle
// and radius 1, offsets of 2.8 and 1.8 pass the outer bounds of 3 and 2, but the corner test gives
// 0.64 + 0.64 > 1: no contact.
bool CirleVsRect(const Base2DCollider& col1, const Base2DCollider& col2) {
    const bool secondIsCircle = col2.ShapeType == E2DColliderType::e2ct_circle;
    const Base2DCollider& circle = secondIsCircle ? col2 : col1;
    const Base2DCollider& rect = secondIsCircle ? col1 : col2;
    const core::Vec2 c = circle.Center2World(), r = rect.Center2World();
    const float dx = std::fabs(c.x - r.x), dy = std::fabs(c.y - r.y);
    const float halfW = rect.Width() / 2, halfH = rect.Height() / 2, radius = circle.Radius;
    if (dx > halfW + radius || dy > halfH + radius) return false;
    if (dx <= halfW || dy <= halfH) return true;
    return (dx - halfW) * (dx - halfW) + (dy - halfH) * (dy - halfH) <= radius * radius;
}

} // namespace

// Symmetric, so a pair gets the same test in either order; the tests placed on both sides of the
// diagonal must accept swapped arguments.
const CollisionManager::Checker CollisionManager::FuncArray[4][4] = {
    {Never, CirleVsPoint, Never, Never},
    {CirleVsPoint, CirleVsCircle, CirleVsRect, Never},
    {Never, CirleVsRect, Never, Never},
    {Never, Never, Never, Never},
};

CollisionManager::CollisionManager(const std::array<std::array<bool, kCategories>, kCategories>& matrix) {
    std::lock_guard lock(gMaskLock);
    for (int i = 0; i < kCategories; ++i)
        for (int j = 0; j < kCategories; ++j)
            gMask[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                matrix[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

const CollisionManager::Mask& CollisionManager::CollisionMask() { return gMask; }

void CollisionManager::RegisterColliders(ABaseGameObject& obj) {
    if (obj.ObjectCategoryID >= kCategories) return;
    auto& list = colliders[obj.ObjectCategoryID];
    if (!list) list.emplace();
    for (const auto& collider : obj.GetProjections())
        list->push_back(collider.get());
}

void CollisionManager::UnRegisterColliders(ABaseGameObject& obj) {
    if (obj.ObjectCategoryID >= kCategories) return;
    auto& list = colliders[obj.ObjectCategoryID];
    if (!list) return;
    for (const auto& collider : obj.GetProjections()) {
        // Removes the first match only, so a collider registered twice needs two removals.
        auto found = std::find(list->begin(), list->end(), collider.get());
        if (found != list->end()) list->erase(found);
    }
}

bool CollisionManager::CheckColliderPair(const Base2DCollider& col1, const Base2DCollider& col2) {
    const auto a = static_cast<size_t>(col1.ShapeType), b = static_cast<size_t>(col2.ShapeType);
    // Keeps an unexpected shape value from indexing outside the table.
    if (a >= 4 || b >= 4) return false;
    return FuncArray[a][b](col1, col2);
}

void CollisionManager::CheckCollisions() {
    ActiveCollisions.clear();
    // Works on a snapshot, so the lock is not held during the tests and a manager built meanwhile
    // cannot change the mask halfway through.
    const Mask mask = [] {
        std::lock_guard lock(gMaskLock);
        return gMask;
    }();
    for (size_t i = 0; i < kCategories; ++i) {
        if (!colliders[i]) continue;
        // Category 7 is never the second side.
        for (size_t j = 0; j + 1 < kCategories; ++j) {
            if (!mask[i][j] || !colliders[j]) continue;
            // Pairs are made per collider: two objects touching with several colliders appear
            // several times, and again in reverse order if the mask enables both directions.
            for (Base2DCollider* a : *colliders[i])
                for (Base2DCollider* b : *colliders[j])
                    if (CheckColliderPair(*a, *b)) ActiveCollisions.emplace_back(a->Owner, b->Owner);
        }
    }
}

} // namespace Tarvok::Core::Battle::Server
