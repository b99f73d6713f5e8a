#pragma once
// One state of the application with what belongs to it: its GUI root, its 3-D camera
// and controller, its back-key handlers and its bound timers. The start-up, home and
// battle environments derive from it.
//
// Built through core::Make: SetUp creates the GUI first and then runs Build, the
// derived environment's own construction, so the GUI exists before the derived body.
#include "framework/bundles/BundleDescriptor.h"
#include "framework/environments/EnvironmentEvents.h"
#include "framework/environments/EnvironmentParts.h"

#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::Environments {

class Environment : public core::Object {
public:
    using EscapeAction = std::function<bool()>;

    void Activation();
    void Deactivation();
    // Removes the environment once; a second call does nothing.
    void RemoveEnvironment();
    void Update();

    void SceneReady();
    void RemoveScene(bool unloadAsset);
    // Builds the scene object from the bundle's main scene template, kept across scene
    // loads and switched off while the environment is inactive; then the scene is ready.
    void SetScene(Bundles::BundleDescriptor& bundle);
    void ShowScene();
    void HideScene();

    // The id names the entry for RemoveEscapeAction.
    uint64_t PushEscapeAction(EscapeAction action);
    void PopEscapeAction();
    // Takes the top entry off only when it is the one of that id.
    bool PopCurrentEscapeAction(uint64_t id);
    // Takes out the entry of that id wherever it stands; false when it is gone already.
    bool RemoveEscapeAction(uint64_t id);
    int EscapeActionCount() const { return static_cast<int>(_escapeActions.size()); }
    void Escape();

    void SetCamera(core::Ref<IGameCamera> camera) { Camera3d = std::move(camera); }
    void SetCameraController(core::Ref<ICameraController> controller);
    void PuchCameraController(core::Ref<ICameraController> controller);
    void PopCameraController();
    ICameraController* CameraController() const { return _cameraController.Get(); }

    // The derived environment's type name, for queue labels and reports.
    virtual std::string TypeName() const;

    core::Ref<IEnvironmentGui> Gui;
    core::Ref<IGameCamera> Camera3d;
    Events::FEventHandler<StateChanged> OnStateChanged;
    Events::FEventHandler<Environments::SceneReady> OnSceneReady;
    bool Activated = false;
    bool Removed = false;

protected:
    void SetUp() final;
    virtual core::Ref<IEnvironmentGui> CreateGUI() = 0;
    virtual void Build() {}
    virtual void ActivationAction() = 0;
    virtual void DeactivationAction() = 0;
    virtual void DeleteAction() = 0;
    virtual void UpdateAction() = 0;

    // An engine scene to load on activation; empty when none.
    std::string _environmentSceneName;
    core::Ref<engine::SceneObject> SceneGO;
    // The bundle the scene object came from, released with the scene.
    core::Ref<Bundles::BundleDescriptor> _sceneBundle;

private:
    void RaiseState(EnvironmentState state);

    struct EscapeEntry {
        uint64_t id;
        EscapeAction action;
    };
    std::vector<EscapeEntry> _escapeActions;
    uint64_t nextEscapeId_ = 0;
    bool _escapeLocked = false;
    core::Ref<ICameraController> _cameraController;
    std::vector<core::Ref<ICameraController>> _controllersStack;
};

} // namespace Nimbra::Environments
