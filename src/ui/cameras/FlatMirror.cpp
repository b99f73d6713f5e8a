/*
 * Draws the scene a second time through a camera of its own, which sees the world reflected in the
 * mirror plane, and leaves the result in a texture. SetUp builds the textures and that camera and
 * hooks PreRender and PostRender around its draws; a plane or layer mask given before SetUp is
 * lost. PreRender replaces the global shader LOD limit and PostRender puts it back, so the two
 * must run as a pair. OnRemove releases what SetUp made, apart from the blur material, which all
 * mirrors share.
 */
#include "ui/cameras/FlatMirror.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "engine/render/Blit.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShaderLod.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/FApplication.h"

#include <algorithm>

namespace Nimbra::UI {

namespace {

constexpr const char* kBlurShader = "OrvSDK/FlatMirror/FastBlur";
constexpr const char* kCameraObjectName = "Flat mirror Camera";

// Shared by every mirror, made with the first that blurs.
core::Ref<engine::Material>& BlurMaterial() {
    static core::Ref<engine::Material> material;
    return material;
}

// Drops the shared material on a reset; the next mirror set up with blur makes a new one.
const core::ResetHook kReset([] { BlurMaterial().Reset(); });

// Zero stays zero, so a plane with no tilt along an axis picks the middle of the far plane on that
// axis, not a side.
float Sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

} // namespace

core::Ref<FlatMirror> FlatMirror::Create(int textureDownSampling, int blur, int anitialiasing,
                                         int shaderLod) {
    return core::Make<FlatMirror>(textureDownSampling, blur, anitialiasing, shaderLod);
}

FlatMirror::FlatMirror(int textureDownSampling, int blur, int anitialiasing, int shaderLod)
    : textureDownSampling_(textureDownSampling)
    , blur_(blur)
    , anitialiasing_(anitialiasing)
    , shaderLod_(shaderLod) {}

// Defined here, where the types the header only forward-declares are complete.
FlatMirror::~FlatMirror() = default;

void FlatMirror::SetUp() {
    const int textureDownSampling = textureDownSampling_, blur = blur_, anitialiasing = anitialiasing_;
    const core::IVec2 screen = engine::SceneRenderer::Get().ScreenPixels();
    // Halves a size once per bit and never goes below 1; negative bits count as 0. For example,
    // 1080 shifted by 2 is 270.
    const auto shifted = [](int size, int bits) { return std::max(1, size >> std::max(0, bits)); };
    reflectionTexture_ = core::Make<engine::RenderTexture>(
        shifted(screen.x, textureDownSampling), shifted(screen.y, textureDownSampling), true,
        anitialiasing > 0 ? anitialiasing : 1, "mirror reflection");
    if (blur > 0) {
        // If the shader is not found the material stays null: PostRender then skips the blur, and
        // the next mirror with blur tries again.
        if (!BlurMaterial())
            if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kBlurShader))
                BlurMaterial() = core::Make<engine::Material>(shader, "mirror blur");
        // On a 1920x1080 screen with down-sampling 1 and blur 2, the reflection is 960x540 and the
        // levels are 480x270 and 240x135.
        for (int i = 1; i <= blur; ++i)
            mipLevels_.push_back(core::Make<engine::RenderTexture>(shifted(screen.x, textureDownSampling + i),
                                                                   shifted(screen.y, textureDownSampling + i),
                                                                   false, 1, "mirror blur level"));
    }
    cameraObject_ = engine::SceneObject::Create(kCameraObjectName);
    FlatMirror_Camera& behaviour = cameraObject_->AddComponent<FlatMirror_Camera>();
    behaviorCoum = &behaviour;
    engine::Camera& camera = cameraObject_->AddComponent<engine::Camera>();
    reflectionCamera_ = &camera;
    camera.target = reflectionTexture_;
    camera.depth = kCameraDepth;
    camera.clearFlags = engine::ClearFlags::Color;
    camera.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    // A reflection reverses the winding of every triangle, so with normal culling the front faces
    // would be dropped and the back faces drawn.
    camera.invertCulling = true;
    behaviour.preRender = core::Weakly(this, [](FlatMirror& self) { self.PreRender(); });
    behaviour.postRender = core::Weakly(this, [](FlatMirror& self) { self.PostRender(); });
    // The camera runs whatever the behaviour on its object holds at the time.
    camera.onPreRender = core::Weakly(this, [](FlatMirror& self, engine::Camera&) {
        if (FlatMirror_Camera* b = self.behaviorCoum.Get(); b && b->preRender) b->preRender();
    });
    camera.onPostRender = core::Weakly(this, [](FlatMirror& self, engine::Camera&) {
        if (FlatMirror_Camera* b = self.behaviorCoum.Get(); b && b->postRender) b->postRender();
    });
    _mirrorPlane = core::Plane(core::Vec3(0.0f, 1.0f, 0.0f), 0.0f);
    reflectMatrix_ = ReflectionMatrix(_mirrorPlane, offset_);
    FApplication::RegisterUpdatableObject(this);
    registered_ = true;
    offset_ = kClipOffset;
}

// The mask goes straight to the camera and is not kept here, so without a camera the call does
// nothing. A mask of -1 becomes 0xFFFFFFFF, all 32 bits.
FlatMirror& FlatMirror::SetLayerMask(int mask) {
    if (reflectionCamera_) reflectionCamera_->cullingMask = static_cast<uint32_t>(mask);
    return *this;
}

// Held weakly: once the view camera is gone, PreRender stops updating the matrices.
FlatMirror& FlatMirror::SetViewCamera(Camera3D* camera) {
    viewCamera_ = camera;
    return *this;
}

// The matrix is cached here, so any other code that changes the plane or the offset must rebuild
// it too.
FlatMirror& FlatMirror::SetMirrorPlane(const core::Plane& plane) {
    _mirrorPlane = plane;
    reflectMatrix_ = ReflectionMatrix(_mirrorPlane, offset_);
    return *this;
}

// The raw camera pointer is cleared before the object that owns the camera goes. The flag and the
// null checks let a second call pass without effect.
void FlatMirror::OnRemove() {
    if (registered_) FApplication::RemoveUpdatableObject(this);
    registered_ = false;
    reflectionCamera_ = nullptr;
    if (cameraObject_ && !cameraObject_->IsRemoved()) cameraObject_->Remove();
    cameraObject_.Reset();
    reflectionTexture_.Reset();
    mipLevels_.clear();
}

// Needs a normal of length 1. With normal (0, 1, 0), distance -2 and offset 0 the translation is
// (0, 4, 0), so a point at height 5 lands at -5 + 4 = -1: three above the plane becomes three
// below.
core::Mat4 FlatMirror::ReflectionMatrix(const core::Plane& plane, float offset) {
    const core::Vec3 n = plane.normal;
    const float d = plane.distance + offset;
    core::Mat4 m(1.0f);
    // Columns: each basis vector reflected; the translation moves by -2 d n.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            m[col][row] = (col == row ? 1.0f : 0.0f) - 2.0f * n[col] * n[row];
    m[3] = core::Vec4(-2.0f * d * n, 1.0f);
    return m;
}

// Rewrites only the row that yields depth. The plane must not pass through the chosen corner, or
// the scale would divide by zero.
core::Mat4 FlatMirror::ObliqueProjection(const core::Mat4& projection, const core::Vec4& plane) {
    const core::Mat4 inverse = glm::inverse(projection);
    // The corner of the frustum opposite the plane, on the far plane (depth 1).
    const core::Vec4 clipPlane = glm::transpose(inverse) * plane;
    const core::Vec4 corner = inverse * core::Vec4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
    // Matrices are stored by column, so the row that yields w is gathered one column at a time.
    const core::Vec4 wRow(projection[0][3], projection[1][3], projection[2][3], projection[3][3]);
    // Makes depth equal w at the corner, so their quotient there is 1, while any point on the
    // plane gets depth 0.
    const float scale = glm::dot(wRow, corner) / glm::dot(plane, corner);
    core::Mat4 out = projection;
    // Depth 0 on the plane; depth 1 still through the far corner.
    for (int col = 0; col < 4; ++col)
        out[col][2] = plane[col] * scale;
    return out;
}

// The LOD limit is saved and replaced before the early return, because PostRender restores it
// whether or not there was a view camera.
void FlatMirror::PreRender() {
    pastShadeerLod_ = engine::ShaderLod::GlobalMaximum();
    engine::ShaderLod::SetGlobalMaximum(shaderLod_);
    Camera3D* view = viewCamera_.Get();
    engine::Camera* viewCamera = view ? view->engineCamera() : nullptr;
    if (!viewCamera || !reflectionCamera_) return;
    const core::Mat4 reflect = ReflectionMatrix(_mirrorPlane, 0.0f);
    const core::Vec3 eye = viewCamera->Owner().Position();
    reflectionCamera_->Owner().SetPosition(core::Vec3(reflect * core::Vec4(eye, 1.0f)));
    // Read right to left: a world point is reflected first, then seen by the view camera, so the
    // reflection lines up with the main picture.
    const core::Mat4 worldToCamera = viewCamera->ViewMatrix() * reflectMatrix_;
    reflectionCamera_->worldToCameraMatrix = worldToCamera;
    // The mirror plane, lifted by the offset, as the mirror camera sees it.
    const core::Vec4 worldPlane(_mirrorPlane.normal, _mirrorPlane.distance - offset_);
    // Planes transform by the inverse transpose of the matrix that moves points; this keeps each
    // point's signed distance expression unchanged.
    const core::Vec4 cameraPlane = glm::transpose(glm::inverse(worldToCamera)) * worldPlane;
    reflectionCamera_->projectionMatrix = ObliqueProjection(viewCamera->ProjectionMatrix(), cameraPlane);
}

// The LOD limit is restored ahead of the early return, so a mirror without blur does not leave its
// own limit on later draws.
void FlatMirror::PostRender() {
    engine::ShaderLod::SetGlobalMaximum(pastShadeerLod_);
    engine::Material* blur = BlurMaterial().Get();
    if (mipLevels_.empty() || !blur || !reflectionTexture_) return;
    // Each level reads the one before it, so the order of the list matters: the first softens the
    // reflection itself, the last is the smallest and softest.
    core::Ref<engine::Texture> source = reflectionTexture_;
    for (const core::Ref<engine::RenderTexture>& level : mipLevels_) {
        // One texel of the level being written, as a fraction of its size: 1/480 for a level 480
        // wide.
        blur->SetFloat("blurOffsetX", 1.0f / static_cast<float>(level->Width()));
        blur->SetFloat("blurOffsetY", 1.0f / static_cast<float>(level->Height()));
        engine::Blit(blurRenderer_, source, level.Get(), *blur);
        source = level;
    }
}

} // namespace Nimbra::UI
