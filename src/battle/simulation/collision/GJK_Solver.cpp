/*
 * Decides whether two convex shapes overlap by searching their Minkowski difference for the
 * origin. Run collects support points and ContainsOrigin either accepts the simplex or cuts it to
 * two points and picks the next direction. The simplex lives in the solver, so one solver serves
 * one test at a time.
 */
#include "battle/simulation/collision/GJK_Solver.h"

#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {
float Dot(core::Vec2 a, core::Vec2 b) { return a.x * b.x + a.y * b.y; }
} // namespace

template <class Support>
bool GJK_Solver::Run(Support support, const ColliderProjection& a, bool keepContact) {
    count_ = 0;
    points_[count_++] = support(core::Vec2(0.0f, 1.0f));
    core::Vec2 d(0.0f, -1.0f);
    for (int round = 0; round < kMaxRounds; ++round) {
        const core::Vec2 p = support(d);
        // The farthest point along d falls short of the origin, so the shapes are apart. Circles
        // of radius 1 with centres 3 apart on x give (-3,2), (-3,-2), then (-1,0) along d = (4,0):
        // the product is -4.
        if (Dot(p, d) < 0.0f) return false;
        // ContainsOrigin leaves two points whenever it returns false, so a third always fits.
        if (count_ >= 3) throw std::logic_error("Simplex overflow");
        points_[count_++] = p;
        if (ContainsOrigin(d)) {
            if (keepContact) LastColliderPoint = a.GetSupportPoint(d);
            return true;
        }
    }
    // Running out of rounds counts as no contact.
    return false;
}

bool GJK_Solver::CheckCollisionExist(const ColliderProjection& a, const ColliderProjection& b) {
    // Cleared first, so after a miss the contact point reads (0,0).
    LastColliderPoint = core::Vec2(0.0f);
    return Run([&](core::Vec2 d) { return GetSupportPoint(a, b, d); }, a, true);
}

bool GJK_Solver::CheckContains(const ColliderProjection& a, core::Vec2 point) {
    // The point acts as a shape of one point: shifting the collider by it moves the question to
    // the origin.
    return Run([&](core::Vec2 d) { return a.GetSupportPoint(d) - point; }, a, false);
}

bool GJK_Solver::ContainsOrigin(core::Vec2& d) {
    if (count_ == 2) {
        const core::Vec2 A = points_[0];
        const core::Vec2 B = points_[1];
        const core::Vec2 AB = B - A;
        // The sign picks the normal of AB that faces the origin.
        if (B.x * AB.y - B.y * AB.x >= 0.0f) {
            d = core::Vec2(-AB.y, AB.x);
        } else {
            d = core::Vec2(AB.y, -AB.x);
        }
        return false;
    }
    const core::Vec2 A = points_[0];
    const core::Vec2 B = points_[1];
    const core::Vec2 C = points_[2];
    const core::Vec2 AC = C - A;
    // C is the newest point. It was found beyond AB on the origin's side, so only the edges AC and
    // CB need testing.
    const core::Vec2 CB = B - C;
    const core::Vec2 u =
        (AC.x * CB.y - CB.x * AC.y < 0.0f) ? core::Vec2(-AC.y, AC.x) : core::Vec2(AC.y, -AC.x);
    // u points away from B. A positive product puts the origin outside AC, so B is dropped.
    if (Dot(u, -C) > 0.0f) {
        points_[0] = A;
        points_[1] = C;
        count_ = 2;
        d = u;
        return false;
    }
    const core::Vec2 w =
        (CB.x * AC.y - AC.x * CB.y > 0.0f) ? core::Vec2(-CB.y, CB.x) : core::Vec2(CB.y, -CB.x);
    // The origin is inside both edges or on one of them; d stays unchanged for the contact point.
    if (Dot(w, -C) <= 0.0f) return true;
    points_[0] = B;
    points_[1] = C;
    count_ = 2;
    d = w;
    return false;
}

} // namespace Tarvok::Battle::BackEnd
