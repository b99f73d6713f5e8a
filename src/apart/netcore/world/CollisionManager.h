#pragma once
// The server's contact finder: colliders registered by object category, tested as a
// plain double loop for every category pair that the category mask enables.
#include "apart/netcore/world/Collider.h"

#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvok::Core::Battle::Server {

class CollisionManager {
public:
    static constexpr int kCategories = 8;
    using Checker = bool (*)(const Base2DCollider&, const Base2DCollider&);
    using Mask = std::array<std::bitset<kCategories>, kCategories>;

    // Rebuilds the shared mask from the rows given (missing rows are all false).
    explicit CollisionManager(const std::array<std::array<bool, kCategories>, kCategories>& matrix);

    void RegisterColliders(ABaseGameObject& obj);
    void UnRegisterColliders(ABaseGameObject& obj);
    void CheckCollisions();
    static bool CheckColliderPair(const Base2DCollider& col1, const Base2DCollider& col2);
    static const Mask& CollisionMask();

    std::vector<std::pair<ABaseGameObject*, ABaseGameObject*>> ActiveCollisions;

private:
    // The pair test by [first kind][second kind]; rays have no tests.
    static const Checker FuncArray[4][4];

    std::array<std::optional<std::vector<Base2DCollider*>>, kCategories> colliders;
};

} // namespace Tarvok::Core::Battle::Server
