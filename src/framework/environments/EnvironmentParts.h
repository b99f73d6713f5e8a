#pragma once
// What an environment needs of its GUI root and its cameras. The UI layer implements
// these; the environment only fixes the order of the calls.
#include "core/Ref.h"

namespace Nimbra::Environments {

class IEnvironmentGui : public core::Object {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Update() = 0;
    virtual void RemoveGui() = 0;
};

class IGameCamera : public core::Object {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Update() = 0;
    virtual void RemoveCamera() = 0;
    virtual bool renderingFrized() const = 0;
};

class ICameraController : public core::Object {
public:
    virtual void Activate(IGameCamera* camera) = 0;
    virtual void Deactivate() = 0;
    virtual void Update() = 0;
    virtual bool Enabled() const = 0;
};

// The engine and GUI-camera services an environment calls, wired by the application.
struct EnvironmentServices {
    // The GUI camera renders stacked over the 3-D camera (true) or as the base camera.
    std::function<void(bool stackedOver3d)> guiCameraMode;
    std::function<core::Ref<IGameCamera>()> makeGameCamera;
    std::function<bool()> backKeyWentDown;
    std::function<void()> freeUnusedAssets;
    std::function<void(const std::string& scene)> loadSceneSingle;
};

EnvironmentServices& Services();

} // namespace Nimbra::Environments
