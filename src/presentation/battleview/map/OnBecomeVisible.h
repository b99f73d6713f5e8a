#pragma once
// Base of the level-scene triggers that fire once, when their place first comes
// into the battle camera's view (the screen, one screen to its left and one
// below). They arm only once the battle camera has been placed.
#include "presentation/battleview/map/LevelmapObject.h"

namespace Tarvok::Battle::FrontEnd {

class OnBecomeVisible : public LevelmapObject {
public:
    bool Activated() const { return _isActivated; }
    // Whether a viewport position lies in the trigger window.
    static bool InWindow(float x, float y) { return x >= -1.0f && x <= 1.0f && y >= -1.0f && y <= 1.0f; }

protected:
    OnBecomeVisible() = default;
    OnBecomeVisible(const OnBecomeVisible& other)
        : LevelmapObject(other) {}

    virtual void BecameVisible() = 0;
    void UpdateAction() override;

private:
    bool _isActivated = false;
};

} // namespace Tarvok::Battle::FrontEnd
