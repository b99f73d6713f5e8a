#pragma once
// A planar mirror: a second camera renders the scene reflected in a plane, from
// the view camera's reflected place, into a texture a mirror surface can show.
// Its near plane is tilted onto the mirror, so nothing below the surface comes
// through, and its faces wind the other way. With blur levels, each frame the
// reflection is softened into a chain of ever smaller textures.
//   auto mirror = FlatMirror::Create(1, 2, 0, 200);
//   mirror->SetViewCamera(camera).SetMirrorPlane(core::Plane({0, 1, 0}, 0.0f)).SetLayerMask(0x1);
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/Plane.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Component.h"
#include "framework/IUpdatableObject.h"
#include "ui/cameras/Camera3D.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Material;
class RenderTexture;
class SceneObject;
} // namespace engine

namespace Nimbra::UI {

// On the mirror camera's object: what runs around each of its draws.
class FlatMirror_Camera : public engine::ComponentOf<FlatMirror_Camera> {
public:
    std::function<void()> preRender;
    std::function<void()> postRender;
};

class FlatMirror : public IUpdatableObject {
public:
    static constexpr float kCameraDepth = -10.0f;
    static constexpr float kClipOffset = 0.01f;

    // The reflection is the screen's size shifted down by textureDownSampling bits;
    // `blur` levels follow, each half the last; antialiasing 0 draws without it.
    static core::Ref<FlatMirror> Create(int textureDownSampling, int blur, int anitialiasing, int shaderLod);

    FlatMirror& SetLayerMask(int mask);
    FlatMirror& SetViewCamera(Camera3D* camera);
    FlatMirror& SetMirrorPlane(const core::Plane& plane);

    const core::Plane& mirrorPlane() const { return _mirrorPlane; }
    engine::Camera* reflectionCamera() const { return reflectionCamera_; }
    engine::RenderTexture* reflectionTexture() const { return reflectionTexture_.Get(); }
    const std::vector<core::Ref<engine::RenderTexture>>& mipLevels() const { return mipLevels_; }
    const core::Mat4& reflectMatrix() const { return reflectMatrix_; }
    float offset() const { return offset_; }

    void BeforeUpdate(float) override {}
    void AfterUpdate(float) override {}

    // The reflection in the plane dot(n, p) + d = 0, moved off it by offset along n.
    static core::Mat4 ReflectionMatrix(const core::Plane& plane, float offset);
    // The projection with its near plane replaced by a camera-space plane
    // (dot(plane, v) >= 0 keeps v), the far plane tilted to keep the frustum closed.
    static core::Mat4 ObliqueProjection(const core::Mat4& projection, const core::Vec4& cameraPlane);

    FlatMirror(int textureDownSampling, int blur, int anitialiasing, int shaderLod);
    ~FlatMirror() override;

protected:
    void SetUp() override;
    // Remove() frees the textures and the camera and leaves the update list.
    void OnRemove() override;

private:
    void PreRender();
    void PostRender();

    engine::Camera* reflectionCamera_ = nullptr;
    core::Ref<engine::SceneObject> cameraObject_;
    core::Weak<FlatMirror_Camera> behaviorCoum;
    core::Weak<Camera3D> viewCamera_;
    core::Ref<engine::RenderTexture> reflectionTexture_;
    std::vector<core::Ref<engine::RenderTexture>> mipLevels_;
    core::Plane _mirrorPlane;
    core::Mat4 reflectMatrix_{1.0f};
    float offset_ = 0.0f;
    int textureDownSampling_ = 0;
    int blur_ = 0;
    int anitialiasing_ = 0;
    int shaderLod_ = 0;
    int pastShadeerLod_ = 0;
    bool registered_ = false;
    // Its own, so the blur chain leaves the scene renderer's figures alone.
    engine::FrameRenderer blurRenderer_;
};

} // namespace Nimbra::UI
