#pragma once
// The home: the application state between battles. Its GUI holds the home screen
// with the map, hangar, storage and shop pages. A battle pushed above it deactivates
// it; popping the battle activates it again, with the menu music and the home scene.
// It reports its scene ready one second after it is built, loaded or not.
#include "framework/environments/Environment.h"
#include "presentation/home/shell/BaseGuiController.h"

namespace Nimbra::UI {
class MainGameCamera;
}

namespace Tarvok::Emvironments {

namespace Base {
class BaseGuiController;
}

class BaseEnvironment : public Nimbra::Environments::Environment {
public:
    static constexpr const char* kSceneName = "HomeBase";
    static constexpr const char* kMusicPath = "music/menu";
    static constexpr float kMusicVolume = 0.65f;
    static constexpr float kReadySeconds = 1.0f;
    static constexpr const char* kReadyTimerName = "ololo!";

    BaseEnvironment();
    ~BaseEnvironment() override;

    Base::BaseGuiController& BaseGUI() const { return *baseGui_; }
    std::string TypeName() const override { return "BaseEnvironment"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override;
    void Build() override;
    void ActivationAction() override;
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}

private:
    core::Ref<Base::BaseGuiController> baseGui_;
};

} // namespace Tarvok::Emvironments
