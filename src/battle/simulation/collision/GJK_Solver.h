#pragma once
// The two-dimensional GJK intersection test over support functions, with fixed first
// search directions and at most 21 rounds.
#include "battle/simulation/collision/ColliderProjection.h"

namespace Tarvok::Battle::BackEnd {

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

    core::Vec2 points_[3];
    int count_ = 0;
};

} // namespace Tarvok::Battle::BackEnd
