#pragma once
// Start-up step 1, the application settings: the GUI's point scale and tap zone follow
// the screen height from now on, and the bundle registry opens.
#include "app/startup/Initializer.h"

namespace app {

class App_Initer : public SyncIniter {
public:
    App_Initer();
    ~App_Initer() override;
    void Start() override;
    const char* Name() const override { return "App_Initer"; }
    const char* Task() const override { return "Setting up the screen"; }

    // Point scale = screen height / 2532; tap zone = 2 % of the height.
    static void UpdateScreenSize();
};

} // namespace app
