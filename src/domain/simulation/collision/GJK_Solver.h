#pragma once
// The two-dimensional GJK intersection test over support functions, with fixed first
// search directions and at most 21 rounds.
#include "domain/simulation/collision/ColliderProjection.h"

namespace Tarvok::Battle::BackEnd {

// The points of the difference shape the search holds: oldest A, then B, newest C.
struct Simplex {
    core::Vec2 _pointsA{0.0f};
    core::Vec2 _pointsB{0.0f};
    core::Vec2 _pointsC{0.0f};
    int _pointCount = 0;

    void Clear() { _pointCount = 0; }
    // Throws "Simplex overflow" when all three are taken.
    void AddPoint(core::Vec2 p);
    // Keeps two points, dropping the third.
    void SetLine(core::Vec2 a, core::Vec2 b) {
        _pointsA = a;
        _pointsB = b;
        _pointCount = 2;
    }
};

class GJK_Solver {
public:
    static constexpr int kMaxRounds = 21;

    bool CheckCollisionExist(const ColliderProjection& a, const ColliderProjection& b);
    bool CheckContains(const ColliderProjection& a, core::Vec2 point);
    static core::Vec2 GetSupportPoint(const ColliderProjection& a, const ColliderProjection& b,
                                      core::Vec2 d) {
        return a.GetSupportPoint(d) - b.GetSupportPoint(-d);
    }

    // After a positive shape test: A's support point along the last search direction.
    core::Vec2 LastColliderPoint{0.0f};

private:
    template <class Support>
    bool Run(Support support, const ColliderProjection& a, bool keepContact);
    bool ContainsOrigin(core::Vec2& d);

    Simplex _simplex;
};

} // namespace Tarvok::Battle::BackEnd
