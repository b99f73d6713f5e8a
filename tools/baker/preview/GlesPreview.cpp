/*
 * Draws models with the engine's own renderer on an OpenGL ES context that has no window or
 * surface. Open builds the EGL context, then installs the engine's device and checks the shaders;
 * when a step fails it returns null with the reason in why. DrawModel renders into an offscreen
 * target and blends the result over a given background. The context is current only on the thread
 * that called Open, so drawing and destruction belong on that thread. The device and the shader
 * library are set through static calls, so two previews would share them.
 */
#include "baker/preview/GlesPreview.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <algorithm>
#include <cstdlib>

namespace bake::preview {

struct GlesPreview::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    // Also runs when Open gives up halfway, so each handle is tested first. The context is
    // released and destroyed before the display it belongs to is terminated.
    ~Context() {
        if (context != EGL_NO_CONTEXT) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        if (display != EGL_NO_DISPLAY) eglTerminate(display);
    }
};

GlesPreview::GlesPreview(std::unique_ptr<Context> context)
    : context_(std::move(context)) {}

GlesPreview::~GlesPreview() {
    // GL objects must go while the context is still current.
    engine::Graphics::SetDevice(nullptr);
    // The context_ member is destroyed only after this body ends, so the context is still there
    // for both calls.
    engine::ShaderLibrary::Clear();
}

std::unique_ptr<GlesPreview> GlesPreview::Open(const std::filesystem::path& content, std::string& why) {
    auto context = std::make_unique<Context>();
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The entry point belongs to an extension and may be absent. The display then keeps its
    // initial value and the next test reports it.
    if (getPlatformDisplay)
        context->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (context->display == EGL_NO_DISPLAY || !eglInitialize(context->display, nullptr, nullptr)) {
        // Resets a display that failed to initialise, so that ~Context does not terminate it.
        context->display = EGL_NO_DISPLAY;
        why = "no surfaceless EGL display";
        return nullptr;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // The surface type is named because EGL otherwise asks for window support, which a surfaceless
    // display need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(context->display, configAttributes, &config, 1, &count) || count == 0) {
        why = "no GL ES 3 configuration";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context->context = eglCreateContext(context->display, config, EGL_NO_CONTEXT, contextAttributes);
    // Making the context current without surfaces is enough, since drawing goes to a render
    // texture.
    if (context->context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(context->display, EGL_NO_SURFACE, EGL_NO_SURFACE, context->context)) {
        why = "no current GL ES 3 context";
        return nullptr;
    }
    engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(content);
    if (!engine::ShaderLibrary::Find("Tarvok/Lit") || !engine::ShaderLibrary::Find("Tarvok/Unlit")) {
        // The device must go while the local context is still alive; returning destroys that
        // context.
        engine::Graphics::SetDevice(nullptr);
        why = "the lit shaders are missing from " + content.string();
        return nullptr;
    }
    return std::unique_ptr<GlesPreview>(new GlesPreview(std::move(context)));
}

Image GlesPreview::DrawModel(const engine::MeshFileData& model, const Image& background,
                             const core::Mat4& view, const core::Mat4& projection, core::Vec3 keyDirection) {
    const int kSamples = 4;
    // The target has the background's size, so the two images can be blended pixel by pixel.
    auto target = core::Make<engine::RenderTexture>(background.width, background.height, true, kSamples);
    auto mesh = core::Make<engine::Mesh>(model.mesh);
    auto lit = core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/Lit"));
    auto glow = core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/Unlit"));
    engine::SetGlobal("_KeyLightDirection", core::Vec4(keyDirection, 0.0f));

    engine::CameraView camera;
    camera.view = view;
    camera.projection = projection;
    camera.viewport = {0, 0, background.width, background.height};
    // Cleared transparent, so the model can be laid over the floor drawn beforehand.
    camera.clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.target = target.Get();
    // The items take plain pointers from Get, so the mesh and both materials must stay alive until
    // Render has returned.
    std::vector<engine::DrawItem> items;
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        engine::DrawItem item;
        item.mesh = mesh.Get();
        item.subMesh = s;
        // A submesh whose material is named "glow" is drawn unlit. One past the end of the
        // material list counts as lit, and the size test keeps the index in range.
        bool isGlow = static_cast<size_t>(s) < model.materials.size() &&
                      model.materials[static_cast<size_t>(s)] == "glow";
        item.material = isGlow ? glow.Get() : lit.Get();
        items.push_back(item);
    }
    engine::FrameRenderer renderer;
    renderer.Render(camera, items);
    engine::Image shot = engine::CaptureTexture(*target);

    // Starts from a copy of the background and changes only its colour, so its alpha carries over.
    Image out = background;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Captures start at the bottom row, pictures at the top. Resolved edges come
            // out premultiplied by their coverage, since the clear was transparent black.
            engine::Color32 c = shot.At(x, out.height - 1 - y);
            float a = c.a / 255.0f;
            uint8_t* p = out.At(x, y);
            const uint8_t src[3] = {c.r, c.g, c.b};
            // The source colour is added without another multiplication by alpha, which would
            // darken the edges. Half covered by a colour of 200, a pixel arrives as 100 with alpha
            // 128; over a background of 80 it gives 80 * 0.498 + 100 + 0.5, stored as 140. The 0.5
            // rounds to nearest and the min stops the byte from overflowing.
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::min(255.0f, p[k] * (1.0f - a) + src[k] + 0.5f));
        }
    }
    return out;
}

} // namespace bake::preview
