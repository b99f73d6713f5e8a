// A copy of the screen kept between frames, and the copies each way.
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/gles/GlesState.h"

#include <GLES3/gl3.h>

namespace engine {

bool GlesRenderDevice::ScreenLayerFits() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    // A multisampled screen cannot be copied onto.
    return samples == 0;
}

TargetId GlesRenderDevice::CreateScreenLayer(int width, int height, TextureId& colorTexture) {
    TargetDesc desc;
    desc.width = width;
    desc.height = height;
    desc.depth = false;
    desc.filter = TextureFilter::Point;
    return CreateTarget(desc, colorTexture);
}

void GlesRenderDevice::SetScissor(const RectInt* rect) {
    state_->scissorOn = rect != nullptr;
    if (rect) {
        state_->scissor = *rect;
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect->x, rect->y, rect->width, rect->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlesRenderDevice::CopyToScreen(TargetId from, const RectInt& rect) {
    auto it = state_->targets.find(from);
    if (it == state_->targets.end()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
#ifdef __EMSCRIPTEN__
    // A browser clears the canvas it has shown at the first clear or draw after, not at
    // a copy: a copy put back first would be cleared away under the part drawn over it.
    // A clear of no pixels has the browser clear now, before the copy.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (state_->scissorOn)
        glScissor(state_->scissor.x, state_->scissor.y, state_->scissor.width, state_->scissor.height);
#endif
    // Copies keep to the scissor too.
    glDisable(GL_SCISSOR_TEST);
    const int x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    glBlitFramebuffer(rect.x, rect.y, x1, y1, rect.x, rect.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (state_->scissorOn) glEnable(GL_SCISSOR_TEST);
}

void GlesRenderDevice::CopyFromScreen(TargetId to, const RectInt& rect) {
    auto it = state_->targets.find(to);
    if (it == state_->targets.end()) return;
    if (state_->scissorOn) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, it->second.framebuffer);
    const int x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    glBlitFramebuffer(rect.x, rect.y, x1, y1, rect.x, rect.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (state_->scissorOn) glEnable(GL_SCISSOR_TEST);
}

} // namespace engine
