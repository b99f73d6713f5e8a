/*
 * Holds the level's working lists of targets and interactors as pointers it does not own; both
 * sides register and remove themselves or are removed by their holders, and Update reads the
 * lists.
 */
#pragma once
// Pairs the active interactables with the planes' interactors by distance in the
// battle plane once per update.
#include <vector>

namespace Tarvok::Battle::BackEnd {

class Interractable;
class LevelBackend;
class Player_Interractor;

class InterractableManager {
public:
    explicit InterractableManager(LevelBackend& level)
        : _level(&level) {
        // The reserved sizes only save early reallocations; they are not limits.
        _interractables.reserve(30);
        _interractors.reserve(7);
    }

    void RegisterInterractable(Interractable& interractable);
    void RemoveInterractable(Interractable& interractable);
    // There is no duplicate check here, so an interactor must be registered once, or Update
    // handles it twice.
    void RegisterInterracter(Player_Interractor& interractor) { _interractors.push_back(&interractor); }
    void RemoveInterracter(Player_Interractor& interractor);
    void Update();

    const std::vector<Player_Interractor*>& Interractors() const { return _interractors; }
    const std::vector<Interractable*>& Interractables() const { return _interractables; }

private:
    LevelBackend* _level;
    std::vector<Interractable*> _interractables;
    std::vector<Player_Interractor*> _interractors;
};

} // namespace Tarvok::Battle::BackEnd
