#pragma once
// Joins an emitter and its shots in flight with one line: from the muzzle through each
// shot back to the oldest still flying, as a chain of bolts or a whip.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "presentation/battleview/drawers/ShotDrawer.h"

#include <array>

namespace engine {
class LineRenderer;
}

namespace Tarvok::Battle::FrontEnd {

class LinkedShotDrawer : public engine::ComponentOf<LinkedShotDrawer, ShotDrawer> {
public:
    static constexpr int kMaxPositions = 100;

    LinkedShotDrawer() = default;
    LinkedShotDrawer(const LinkedShotDrawer& other)
        : ComponentOf(other) {}

    // The positions drawn in the last update, emitter first.
    int DrawnCount() const { return _drawn; }
    const core::Vec3& DrawnPosition(int index) const { return positions.at(static_cast<size_t>(index)); }

protected:
    void StartAction() override;
    void UpdateAction() override;

private:
    core::Weak<engine::LineRenderer> _shotRenderer;
    std::array<core::Vec3, kMaxPositions> positions{};
    int _drawn = 0;
};

} // namespace Tarvok::Battle::FrontEnd
