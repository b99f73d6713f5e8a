/*
 * Builds the surfaceless EGL context that offscreen tests draw with, and hands out one instance of
 * it. The constructor goes through display, configuration, context and binding in turn; a step
 * that fails leaves its reason in why_ and returns with context_ still null. Get() builds the
 * instance on its first call and binds the context again whenever the calling thread has another
 * one current.
 */
#include "engine/render/EglTestContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdlib>

namespace render_test {

EglTestContext::EglTestContext() {
    // The software rasteriser's worker threads upset the leak checker at exit, and
    // test images are small.
    setenv("LP_NUM_THREADS", "0", 0);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        why_ = "no surfaceless EGL display";
        return;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        why_ = "EGL does not initialise";
        return;
    }
    display_ = display;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so a count of zero has to be checked as
    // well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        why_ = "no GL ES 3 configuration";
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        why_ = "no GL ES 3 context";
        return;
    }
    // With no surface bound there is no default framebuffer to draw to, so tests render into
    // textures.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        why_ = "surfaceless contexts unsupported";
        return;
    }
    // Stored last, so a non-null context_ means that every step above worked.
    context_ = context;
}

const EglTestContext& EglTestContext::Get() {
    static const EglTestContext context;
    // A game window opened by an earlier test may have made its own context current.
    if (context.context_ && eglGetCurrentContext() != context.context_)
        eglMakeCurrent(context.display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context.context_);
    return context;
}

} // namespace render_test
