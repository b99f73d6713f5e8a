#include "ui/cameras/Camera3D.h"

#include "core/Statics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/develop/DevTools.h"
#include "ui/gui/CameraGUI.h"

namespace Nimbra::UI {

namespace {
core::Weak<MainGameCamera> gActiveMain;
const core::ResetHook kReset([] { gActiveMain.Reset(); });
const engine::Color kClearColor{0.3f, 0.23f, 0.18f, 1.0f};
} // namespace

Camera3D::Camera3D() = default;
Camera3D::~Camera3D() = default;

void Camera3D::SetUp() {
    object_ = engine::SceneObject::Create("camera");
    object_->DontDestroyOnLoad();
    camera_ = &object_->AddComponent<engine::Camera>();
    camera_->cullingMask = kCullingMask;
    camera_->nearPlane = kNearPlane;
    camera_->farPlane = kFarPlane;
    position(core::Vec3(0.0f));
    rotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Camera3D::position(const core::Vec3& p) {
    position_ = p;
    if (object_) object_->SetLocalPosition(p);
}

void Camera3D::rotation(const core::Quat& q) {
    rotation_ = q;
    if (object_) object_->SetLocalRotation(q);
}

core::Vec3 Camera3D::right() const { return object_ ? object_->Right() : core::Vec3(1, 0, 0); }
core::Vec3 Camera3D::forward() const { return object_ ? object_->Forward() : core::Vec3(0, 0, 1); }
core::Vec3 Camera3D::up() const { return object_ ? object_->Up() : core::Vec3(0, 1, 0); }

void Camera3D::Activate() {
    if (object_) object_->SetActive(true);
}

void Camera3D::Deactivate() {
    if (object_) object_->SetActive(false);
}

void Camera3D::Remove() {
    if (removed_) {
        Develop::DevTools::Report("Camera already removed", std::string(" CameraType: ") + CameraType(),
                                  Develop::ReportLevel::error);
        throw std::logic_error("Camera already removed");
    }
    removed_ = true;
    ReleaseRendering();
    camera_ = nullptr;
    if (object_ && !object_->IsRemoved()) object_->Remove();
    object_.Reset();
}

core::Ref<engine::RenderTexture> Camera3D::MakeTarget(int downScale) const {
    const int shift = downScale & 31;
    const int w = std::max(1, CameraGUI::width() >> shift), h = std::max(1, CameraGUI::height() >> shift);
    return core::Make<engine::RenderTexture>(w, h, true, 1, "camera target");
}

engine::RenderTexture* Camera3D::HookRendering(int downScale) {
    if (screenTexture_) return screenTexture_.Get();
    screenTexture_ = MakeTarget(downScale);
    if (camera_) camera_->target = screenTexture_;
    return screenTexture_.Get();
}

void Camera3D::ReleaseRendering() {
    if (!screenTexture_) return;
    screenTexture_.Reset();
    if (camera_) camera_->target.Reset();
}

engine::RenderTexture* Camera3D::CaptureScreenAndStopRendering(int downScale) {
    if (captureDepth_++ > 0) return screenTexture_.Get();
    ReleaseRendering();
    screenTexture_ = MakeTarget(downScale);
    if (camera_) {
        camera_->target = screenTexture_;
        camera_->SetEnabled(false);
        camera_->Render();
        camera_->target.Reset();
        // A still picture from now on: no depth buffer beside it.
        screenTexture_->DropDepth();
    }
    frozen_ = true;
    return screenTexture_.Get();
}

void Camera3D::ContinueRendering() {
    if (--captureDepth_ != 0) return;
    screenTexture_.Reset();
    frozen_ = false;
    if (camera_) camera_->SetEnabled(true);
}

MainGameCamera* MainGameCamera::active() { return gActiveMain.Get(); }

void MainGameCamera::SetUp() {
    Camera3D::SetUp();
    if (engine::Camera* c = engineCamera()) {
        c->clearFlags = engine::ClearFlags::Color;
        c->clearColor = kClearColor;
    }
}

void MainGameCamera::Activate() {
    Camera3D::Activate();
    listening_ = true;
    gActiveMain = this;
}

void MainGameCamera::Deactivate() {
    Camera3D::Deactivate();
    listening_ = false;
}

void CameraController::camera(Camera3D* camera) {
    camera_ = camera;
    if (camera && camera->engineCamera()) camera->engineCamera()->fieldOfView = fov_;
}

void CameraController::fov(float degrees) {
    fov_ = degrees;
    if (!camera_.Get()) return;
    if (!camera_->engineCamera()) throw std::logic_error("Attached to controller camera was deleted");
    camera_->engineCamera()->fieldOfView = degrees;
}

void CameraController::Activate(Environments::IGameCamera* camera) {
    this->camera(dynamic_cast<Camera3D*>(camera));
    SetActive(true);
}

void CC_FixedCamera::Update() {
    if (!needUpdate_) return;
    if (Camera3D* c = camera()) {
        c->position(position_);
        c->rotation(rotation_);
    }
    needUpdate_ = false;
}

} // namespace Nimbra::UI
