/*
 * Compares the projected position of every registered interactor with the registered targets and
 * tells the interactor which idle ones are within reach and which linked ones have left it. The
 * lists hold plain pointers, so targets and interactors must be removed before they are destroyed.
 */
#include "domain/simulation/interact/InterractableManager.h"

#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/player/Player_Interractor.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

void InterractableManager::RegisterInterractable(Interractable& interractable) {
    // A target registered twice would otherwise be offered twice in one update.
    if (std::find(_interractables.begin(), _interractables.end(), &interractable) == _interractables.end()) {
        _interractables.push_back(&interractable);
    }
}

void InterractableManager::RemoveInterractable(Interractable& interractable) {
    std::erase(_interractables, &interractable);
}

void InterractableManager::RemoveInterracter(Player_Interractor& interractor) {
    std::erase(_interractors, &interractor);
}

void InterractableManager::Update() {
    const BackCamera& camera = _level->Camera();
    for (size_t i = 0; i < _interractors.size(); ++i) {
        Player_Interractor& interractor = *_interractors[i];
        const core::Vec2 p = camera.ProjectPoint2d(interractor.Owner()->WorldPosition());
        const float reach = interractor.GetInterractRadius(InterractableType::Agent);
        for (size_t k = 0; k < _interractables.size(); ++k) {
            Interractable& target = *_interractables[k];
            // A target already in progress is skipped, so a second interactor in reach is not
            // offered it.
            if (target.State() != InterractableState::Idle) continue;
            const core::Vec2 q = camera.ProjectPoint2d(target.Owner()->WorldPosition());
            // Squared lengths avoid a root: with reach 3, an offset of (2, 2) gives 8 <= 9 and is
            // inside. A target exactly at reach counts as inside here and in the leaving test
            // below.
            if (core::SqrMagnitude(p - q) <= reach * reach) interractor.CheckOver(target);
        }
        auto& linked = interractor.Linked();
        for (size_t k = 0; k < linked.size();) {
            Interractable& target = *linked[k];
            if (target.State() == InterractableState::Complited) {
                linked.erase(linked.begin() + static_cast<std::ptrdiff_t>(k));
                return;
            }
            const core::Vec2 q = camera.ProjectPoint2d(target.Owner()->WorldPosition());
            if (core::SqrMagnitude(p - q) > reach * reach) {
                // The index stays where it is, so CheckOut has to take the target out of Linked();
                // otherwise the loop would test the same entry again.
                interractor.CheckOut(target);
            } else {
                ++k;
            }
        }
    }
}

} // namespace Tarvok::Battle::BackEnd
