/*
 * Finds a polygon's support point by scanning its vertices for the largest dot product; ties keep
 * the lower index, and an empty polygon answers the origin.
 */
#include "domain/simulation/collision/ColliderProjection.h"

namespace Tarvok::Battle::BackEnd {

core::Vec2 PoligoneProjection::GetSupportPoint(core::Vec2 direction) const {
    if (_vertexes.empty()) return core::Vec2(0.0f);
    size_t best = 0;
    float bestDot = glm::dot(_vertexes[0], direction);
    for (size_t i = 1; i < _vertexes.size(); ++i) {
        const float d = glm::dot(_vertexes[i], direction);
        if (d > bestDot) {
            bestDot = d;
            best = i;
        }
    }
    return _vertexes[best];
}

} // namespace Tarvok::Battle::BackEnd
