/*
 * Runs shader texts through the engine's own check on a GL ES 3 context without a window. The
 * context is built once, on the first call of either public function, and lives in a
 * function-local static. If any step of the setup fails, the context stays EGL_NO_CONTEXT, and
 * that one value tells both functions that compiling is impossible. Each compile locks, makes the
 * context current on the calling thread, checks, and lets it go again.
 */
#include "baker/shaders/ShaderCompiler.h"

#include "engine/render/ShaderCheck.h"
#include "engine/render/gles/GlesRenderDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace bake {
namespace {

// One context for every job: jobs run on several threads, so each takes it in turn.
class Compiler {
public:
    // Every early return leaves context_ unset, which is how failure is reported. The last
    // argument of setenv keeps a value the user has already set.
    Compiler() {
        // The rasteriser draws nothing here; its worker threads would only cost.
        ::setenv("LP_NUM_THREADS", "0", 0);
        // This is an extension function, so it is looked up at run time and may be absent.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return;
        display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
            display_ = EGL_NO_DISPLAY;
            return;
        }
        // eglCreateContext makes a context for the API bound to the thread, so the binding comes
        // first.
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // The call can succeed with no matching configuration, hence the test of count as well.
        if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0) return;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                            EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    }
    ~Compiler() {
        if (context_ == EGL_NO_CONTEXT) return;
        // The device goes first and with the context current, because GL objects can only be
        // deleted through a current context.
        if (device_ && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) device_.reset();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    bool Available() const { return context_ != EGL_NO_CONTEXT; }

    // Returns nothing both for a shader that builds and for a machine without a context; Available
    // tells the two apart.
    std::optional<std::string> Compile(const std::string& name, const std::string& text,
                                       const engine::IncludeResolver& include) {
        const std::lock_guard lock(mutex_);
        if (context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            // The lock is already held, so a plain bool is enough to print this once across
            // threads.
            if (!warned_)
                std::fprintf(
                    stderr,
                    "tarvok-bake: no GL ES here; the shaders are compiled at the game's start only\n");
            warned_ = true;
            return std::nullopt;
        }
        // Created only after the context is current, then kept for later shaders.
        if (!device_) device_ = std::make_unique<engine::GlesRenderDevice>();
        std::optional<std::string> fault = engine::CheckShaderText(*device_, name, text, include);
        // EGL refuses a context that is still current on another thread, so it must be released
        // before the lock is.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return fault;
    }

private:
    std::mutex mutex_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::unique_ptr<engine::GlesRenderDevice> device_;
    bool warned_ = false;
};

// The language guarantees that only one thread builds the static, even when several jobs arrive
// together.
Compiler& TheCompiler() {
    static Compiler compiler;
    return compiler;
}

} // namespace

std::optional<std::string> CompileShader(const std::string& name, const std::string& text,
                                         const engine::IncludeResolver& include) {
    return TheCompiler().Compile(name, text, include);
}

bool CanCompileShaders() { return TheCompiler().Available(); }

} // namespace bake
