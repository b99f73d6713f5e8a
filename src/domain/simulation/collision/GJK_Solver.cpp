/*
 * Decides whether two convex shapes meet, or whether one holds a point, by asking if their
 * difference holds the origin. Run feeds support points into the simplex, and ContainsOrigin
 * either accepts it or cuts it to two points and turns the search direction. The simplex is a
 * member reset at the start of each run, so one solver can't serve two tests at the same time.
 */
#include "domain/simulation/collision/GJK_Solver.h"

#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {
float Dot(core::Vec2 a, core::Vec2 b) { return a.x * b.x + a.y * b.y; }
} // namespace

void Simplex::AddPoint(core::Vec2 p) {
    switch (_pointCount) {
    case 0:
        _pointsA = p;
        break;
    case 1:
        _pointsB = p;
        break;
    case 2:
        _pointsC = p;
        break;
    default:
        throw std::logic_error("Simplex overflow");
    }
    ++_pointCount;
}

template <class Support>
bool GJK_Solver::Run(Support support, const ColliderProjection& a, bool keepContact) {
    _simplex.Clear();
    _simplex.AddPoint(support(core::Vec2(0.0f, 1.0f)));
    core::Vec2 d(0.0f, -1.0f);
    for (int round = 0; round < kMaxRounds; ++round) {
        const core::Vec2 p = support(d);
        // The farthest point along d falls short of the origin, so a line separates the shapes. A
        // product of exactly 0 goes on, so touching isn't rejected here.
        if (Dot(p, d) < 0.0f) return false;
        _simplex.AddPoint(p);
        if (ContainsOrigin(d)) {
            if (keepContact) LastColliderPoint = a.GetSupportPoint(d);
            return true;
        }
    }
    // Running out of rounds counts as no contact.
    return false;
}

bool GJK_Solver::CheckCollisionExist(const ColliderProjection& a, const ColliderProjection& b) {
    LastColliderPoint = core::Vec2(0.0f);
    return Run([&](core::Vec2 d) { return GetSupportPoint(a, b, d); }, a, true);
}

bool GJK_Solver::CheckContains(const ColliderProjection& a, core::Vec2 point) {
    return Run([&](core::Vec2 d) { return a.GetSupportPoint(d) - point; }, a, false);
}

bool GJK_Solver::ContainsOrigin(core::Vec2& d) {
    if (_simplex._pointCount == 2) {
        const core::Vec2 A = _simplex._pointsA;
        const core::Vec2 B = _simplex._pointsB;
        const core::Vec2 AB = B - A;
        // Picks the normal of AB on the origin's side. With A (0, 2) and B (1, -1), AB is (1, -3)
        // and the test gives -2, so d becomes (-3, -1).
        if (B.x * AB.y - B.y * AB.x >= 0.0f) {
            d = core::Vec2(-AB.y, AB.x);
        } else {
            d = core::Vec2(AB.y, -AB.x);
        }
        return false;
    }
    const core::Vec2 A = _simplex._pointsA;
    const core::Vec2 B = _simplex._pointsB;
    const core::Vec2 C = _simplex._pointsC;
    const core::Vec2 AC = C - A;
    const core::Vec2 CB = B - C;
    // u is normal to AC and points away from B, so a positive product below puts the origin beyond
    // that edge and B is dropped.
    const core::Vec2 u =
        (AC.x * CB.y - CB.x * AC.y < 0.0f) ? core::Vec2(-AC.y, AC.x) : core::Vec2(AC.y, -AC.x);
    if (Dot(u, -C) > 0.0f) {
        _simplex.SetLine(A, C);
        d = u;
        return false;
    }
    const core::Vec2 w =
        (CB.x * AC.y - AC.x * CB.y > 0.0f) ? core::Vec2(-CB.y, CB.x) : core::Vec2(CB.y, -CB.x);
    // AB needs no test, because C was sought on the origin's side of it.
    if (Dot(w, -C) <= 0.0f) return true;
    _simplex.SetLine(B, C);
    d = w;
    return false;
}

} // namespace Tarvok::Battle::BackEnd
