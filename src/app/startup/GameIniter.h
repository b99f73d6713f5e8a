#pragma once
// Start-up step 5, the game data: the item templates and the rest of the profile's
// configuration, the player's settings, and the profile itself, loaded or new, with
// its cloud copy going to the saved-games slot.
#include "app/startup/Initializer.h"

namespace app {

class Game_Initer : public AsyncIniter {
public:
    explicit Game_Initer(bool tutorials = true)
        : tutorials_(tutorials) {}
    void Start() override;
    const char* Name() const override { return "Game_Initer"; }
    const char* Task() const override { return "Loading the game data"; }

    // Creates the settings and the profile, once; a second call does nothing.
    static void InitGame(bool tutorials = true);

private:
    bool tutorials_;
};

} // namespace app
