#include "engine/render/FrameEnd.h"

#include "engine/platform/HeapPolicy.h"
#include "engine/render/Graphics.h"
#include "engine/render/KeepingRenderDevice.h"

namespace engine {
namespace {

uint64_t frames = 0;
constexpr int kCompilerIdleFrames = 60;
// About a second at the game's pace.
constexpr uint64_t kHeapReturnFrames = 60;
int linkedBefore = 0;
int framesWithoutPrograms = 0;

KeepingRenderDevice* Keeping() { return dynamic_cast<KeepingRenderDevice*>(&Graphics::Device()); }

} // namespace

bool EndDrawnFrame() {
    ++frames;
    KeepingRenderDevice* keeping = Keeping();
    const bool present = !keeping || keeping->EndFrame();
    // Programs are built while a screen or a level first draws. Once a second has gone
    // by with none built, the compiler's tables, and what loading freed, go back to
    // the system; a compiler let go between two programs would be built again for the
    // second.
    const int linked = Graphics::Device().Stats().programsLinked;
    if (linked != linkedBefore) {
        linkedBefore = linked;
        framesWithoutPrograms = 0;
    } else if (++framesWithoutPrograms == kCompilerIdleFrames && Graphics::Device().ReleaseCompiler()) {
        ReleaseFreedMemory();
    }
    // What the other frames freed (a level's end, a screen let go, the rasteriser's
    // work for each new draw state) goes back too, once a second, before the next
    // picture or level to load adds its own memory on top of it.
    else if (frames % kHeapReturnFrames == 0) {
        ReleaseFreedMemory();
    }
    return present;
}

uint64_t DrawnFrames() { return frames; }

void ForgetScreen() {
    if (KeepingRenderDevice* keeping = Keeping()) keeping->ForgetScreen();
}

void DrawWholeToo(bool on) {
    if (KeepingRenderDevice* keeping = Keeping()) keeping->DrawWholeToo(on);
}

bool ShownWhole(std::vector<uint8_t>& rgba, core::IVec2& size) {
    KeepingRenderDevice* keeping = Keeping();
    if (!keeping || !keeping->WholeBeside()) return false;
    size = keeping->WholeSize();
    return keeping->ReadPixels(keeping->WholeBeside(), {0, 0, size.x, size.y}, rgba);
}

} // namespace engine
