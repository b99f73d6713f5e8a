#pragma once
// Keeps the active interactables and the planes' interactors of a level and brings
// them together once per update.
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackComponent;
class LevelBackend;
class Player_Interractor;

class InterractableManager {
public:
    explicit InterractableManager(LevelBackend& level)
        : _level(&level) {
        _interractables.reserve(30);
        _interractors.reserve(7);
    }

    void RegisterInterractable(BackComponent& interractable) { _interractables.push_back(&interractable); }
    void RemoveInterractable(BackComponent& interractable);
    void RegisterInterracter(Player_Interractor& interractor) { _interractors.push_back(&interractor); }
    void RemoveInterracter(Player_Interractor& interractor);
    void Update() {}

    const std::vector<Player_Interractor*>& Interractors() const { return _interractors; }

private:
    LevelBackend* _level;
    std::vector<BackComponent*> _interractables;
    std::vector<Player_Interractor*> _interractors;
};

} // namespace Tarvok::Battle::BackEnd
