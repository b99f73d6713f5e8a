#pragma once
// A 3-D scene camera on its own persistent scene object, with a render-to-texture
// hook and a nestable freeze-frame. MainGameCamera is the camera of the home and
// battle environments: its listener hears only while it is active, and the GUI
// camera draws over it.
#include "core/Math.h"
#include "core/Ref.h"
#include "framework/environments/EnvironmentParts.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
} // namespace engine

namespace Nimbra::UI {

class Camera3D : public Environments::IGameCamera {
public:
    static constexpr uint32_t kCullingMask = 0x5FF;
    static constexpr float kNearPlane = 0.05f;
    static constexpr float kFarPlane = 1000.0f;

    Camera3D();
    ~Camera3D() override;

    const core::Vec3& position() const { return position_; }
    void position(const core::Vec3& p);
    void rotation(const core::Quat& q);
    core::Vec3 right() const;
    core::Vec3 forward() const;
    core::Vec3 up() const;
    bool removed() const { return removed_; }
    engine::Camera* engineCamera() const { return camera_; }
    engine::SceneObject* sceneObject() const { return object_.Get(); }

    void Activate() override;
    void Deactivate() override;
    void Update() override {}
    void RemoveCamera() override { Remove(); }
    bool renderingFrized() const override { return frozen_; }
    virtual void Remove();
    // The class name a report about this camera gives.
    virtual const char* CameraType() const { return "Camera3D"; }

    engine::RenderTexture* HookRendering(int downScale);
    void ReleaseRendering();
    engine::RenderTexture* CaptureScreenAndStopRendering(int downScale);
    void ContinueRendering();
    engine::RenderTexture* screenTexture() const { return screenTexture_.Get(); }
    int captureScreenDeep() const { return captureDepth_; }

protected:
    void SetUp() override;

private:
    core::Ref<engine::RenderTexture> MakeTarget(int downScale) const;

    core::Ref<engine::SceneObject> object_;
    engine::Camera* camera_ = nullptr;
    core::Vec3 position_{0.0f};
    core::Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool removed_ = false;
    core::Ref<engine::RenderTexture> screenTexture_;
    bool frozen_ = false;
    int captureDepth_ = 0;
};

class MainGameCamera : public Camera3D {
public:
    static MainGameCamera* active();
    void Activate() override;
    void Deactivate() override;
    bool listening() const { return listening_; }
    const char* CameraType() const override { return "MainGameCamera"; }

protected:
    void SetUp() override;

private:
    bool listening_ = false;
};

// Moves an environment's 3-D camera each frame; the base moves nothing.
class CameraController : public Environments::ICameraController {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;

    virtual void camera(Camera3D* camera);
    Camera3D* camera() const { return camera_.Get(); }
    void fov(float degrees);
    float fov() const { return fov_; }
    virtual void SetActive(bool) {}

    void Activate(Environments::IGameCamera* camera) override;
    void Deactivate() override { SetActive(false); }
    void Update() override {}
    bool Enabled() const override { return enabled; }
    bool enabled = true;

private:
    float fov_ = kDefaultFieldOfView;
    core::Weak<Camera3D> camera_;
};

// Puts the camera at a fixed place once after every change.
class CC_FixedCamera : public CameraController {
public:
    void position(const core::Vec3& p) {
        position_ = p;
        needUpdate_ = true;
    }
    void rotation(const core::Quat& q) {
        rotation_ = q;
        needUpdate_ = true;
    }
    void Update() override;

private:
    bool needUpdate_ = true;
    core::Vec3 position_{0.0f};
    core::Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Nimbra::UI
