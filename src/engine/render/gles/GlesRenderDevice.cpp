/*
 * Carries out buffer uploads, render passes, draws and pixel reads on OpenGL ES 3. A frame goes
 * through BeginPass, which picks the framebuffer and clears it, then any number of Draw calls,
 * then EndPass, which resolves multisampled colour. The shared State object remembers the buffers,
 * the targets, the current pass and the last render state applied, so that Draw sends only the
 * state that changed. Code that alters blend, cull, depth or mask settings directly must clear
 * `stateKnown`, or later draws will trust a stale record. One vertex array serves all draws.
 */
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/gles/GlesState.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

// Compares the wanted state with the last one applied and issues GL calls only for the
// differences. While `stateKnown` is false the record is not trusted and each group is sent again.
void ApplyState(GlesRenderDevice::State& s, const RenderState& r) {
    const bool known = s.stateKnown;
    RenderState& c = s.current;
    if (!known || r.Blends() != c.Blends()) (r.Blends() ? glEnable : glDisable)(GL_BLEND);
    if (r.Blends() && (!known || r.srcBlend != c.srcBlend || r.dstBlend != c.dstBlend)) {
        // Alpha composites "over" rather than squaring itself, so a render texture
        // stays opaque where it was and reads right when a menu shows it.
        const BlendFactor srcAlpha = r.srcBlend == BlendFactor::SrcAlpha ? BlendFactor::One : r.srcBlend;
        // With SrcAlpha and OneMinusSrcAlpha, a half-clear texel over an opaque one gives alpha
        // 0.5 * 1 + 1 * 0.5 = 1. Using SrcAlpha for the alpha channel too would give 0.25 + 0.5 =
        // 0.75 and leave a hole in the target.
        glBlendFuncSeparate(GlBlend(r.srcBlend), GlBlend(r.dstBlend), GlBlend(srcAlpha), GlBlend(r.dstBlend));
    }
    if (!known || r.cull != c.cull) {
        if (r.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(r.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    // The depth test stays on: GL skips depth writes while it is off, and "always"
    // with writes must still write.
    if (!known || r.depthTest != c.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GlDepth(r.depthTest));
    }
    if (!known || r.depthWrite != c.depthWrite) glDepthMask(r.depthWrite ? GL_TRUE : GL_FALSE);
    if (!known || r.colorWrite != c.colorWrite) {
        GLboolean on = r.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(on, on, on, on);
    }
    c = r;
    s.stateKnown = true;
}

// Writes to the program in use, so glUseProgram must come first. Integers and samplers are read
// from `i`, the rest from `f`; matrices go untransposed, as columns.
void SetUniform(const UniformValue& u) {
    const float* f = u.f.data();
    switch (u.type) {
    case UniformType::Float:
        glUniform1f(u.location, f[0]);
        break;
    case UniformType::Int:
    case UniformType::Sampler:
        glUniform1i(u.location, u.i);
        break;
    case UniformType::Vec2:
        glUniform2fv(u.location, 1, f);
        break;
    case UniformType::Vec3:
        glUniform3fv(u.location, 1, f);
        break;
    case UniformType::Vec4:
        glUniform4fv(u.location, 1, f);
        break;
    case UniformType::Mat3:
        glUniformMatrix3fv(u.location, 1, GL_FALSE, f);
        break;
    case UniformType::Mat4:
        glUniformMatrix4fv(u.location, 1, GL_FALSE, f);
        break;
    }
}

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// buffer must be bound before this runs.
void BindVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(VertexLayout::kNormal);
    // The packed type demands four components, though PackNormal fills three and leaves the top
    // two bits zero. Normalising turns the ten-bit steps back into -1 to 1.
    glVertexAttribPointer(VertexLayout::kNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(VertexLayout::kColor);
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(VertexLayout::kUv0);
    glVertexAttribPointer(VertexLayout::kUv0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
}

// Folds one value into a running hash. The order matters: the same values mixed in another order
// give another key.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// What a software rasteriser keys its compiled fragment code on, as one number.
uint64_t DrawStateKey(const GlesRenderDevice::State& s, const DrawCall& call) {
    const RenderState& r = call.state;
    uint64_t key = Mix(call.program, s.passTargetKey);
    // Each field has its own bits: four for each blend factor, two for cull, three for the depth
    // test and one for each write flag. Widening an enum past its share would make it overlap the
    // next.
    key = Mix(key, static_cast<uint64_t>(r.srcBlend) | static_cast<uint64_t>(r.dstBlend) << 4 |
                       static_cast<uint64_t>(r.cull) << 8 | static_cast<uint64_t>(r.depthTest) << 10 |
                       uint64_t(r.depthWrite) << 13 | uint64_t(r.colorWrite) << 14);
    for (const TextureBinding& t : call.textures) {
        auto it = s.textures.find(t.texture);
        // A texture without a record counts with a default description, so the draw still gets a
        // key.
        const TextureDesc d = it == s.textures.end() ? TextureDesc{} : it->second;
        key = Mix(key, static_cast<uint64_t>(t.unit) | static_cast<uint64_t>(d.format) << 8 |
                           static_cast<uint64_t>(d.wrap) << 12 | static_cast<uint64_t>(d.filter) << 16);
    }
    return key;
}

} // namespace

// The return after the switch covers values outside the enum; there is no default case, so a
// compiler can warn about an enumerator left out.
uint32_t GlBlend(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha:
        return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate:
        return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Values outside the enum fall back to less-or-equal.
uint32_t GlDepth(DepthTest t) {
    switch (t) {
    case DepthTest::Always:
        return GL_ALWAYS;
    case DepthTest::Less:
        return GL_LESS;
    case DepthTest::LessEqual:
        return GL_LEQUAL;
    case DepthTest::Equal:
        return GL_EQUAL;
    case DepthTest::GreaterEqual:
        return GL_GEQUAL;
    case DepthTest::Greater:
        return GL_GREATER;
    case DepthTest::NotEqual:
        return GL_NOTEQUAL;
    case DepthTest::Never:
        return GL_NEVER;
    }
    return GL_LEQUAL;
}

// Needs a current GL context, as does every other method that calls GL.
GlesRenderDevice::GlesRenderDevice()
    : state_(std::make_unique<State>()) {
    glGenVertexArrays(1, &state_->vertexArray);
    // Front faces wind clockwise in our left-handed space.
    glFrontFace(GL_CW);
    // Rows are tightly packed. With GL's usual alignment of 4, a one-byte image 3 texels wide
    // would be read as if each row took 4 bytes, and would come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The ids are copied out first, so the loop does not walk the map while DestroyTarget may be
// changing it.
GlesRenderDevice::~GlesRenderDevice() {
    std::vector<TargetId> targets;
    for (auto& [id, target] : state_->targets)
        targets.push_back(id);
    for (TargetId id : targets)
        DestroyTarget(id);
    glDeleteVertexArrays(1, &state_->vertexArray);
}

// glGetString gives null when it fails, for instance without a context; that part then reads "?".
std::string GlesRenderDevice::Describe() const {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? reinterpret_cast<const char*>(s) : "?";
    };
    return fmt::format("{} ({})", text(GL_VERSION), text(GL_RENDERER));
}

BufferId GlesRenderDevice::CreateBuffer(BufferKind kind, std::span<const std::byte> data, bool dynamic) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    // UpdateBuffer gets only an id, so the kind is kept to tell it which binding point to use.
    state_->buffers[id] = kind;
    const GLenum target = kind == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    // The index buffer binding belongs to the bound vertex array, so the device's own array is
    // bound first to keep the change out of any other.
    glBindVertexArray(state_->vertexArray);
    glBindBuffer(target, id);
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(),
                 dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    ++stats_.bufferUploads;
    return id;
}

// Replaces the whole contents, so the new data may differ in size from the old. An unknown id is
// ignored.
void GlesRenderDevice::UpdateBuffer(BufferId id, std::span<const std::byte> data) {
    auto it = state_->buffers.find(id);
    if (it == state_->buffers.end()) return;
    const GLenum target = it->second == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    glBindVertexArray(state_->vertexArray);
    glBindBuffer(target, id);
    // Fresh storage each time lets the driver keep drawing from the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
    ++stats_.bufferUploads;
}

// Forgets the id before deleting the buffer, so a second call with the same id does nothing.
void GlesRenderDevice::DestroyBuffer(BufferId id) {
    if (!state_->buffers.erase(id)) return;
    GLuint name = id;
    glDeleteBuffers(1, &name);
}

// Opens a pass: binds its framebuffer, sets the viewport and clears what was asked for. A `target`
// of 0 means the screen. Draw relies on the framebuffer and `passTargetKey` set here.
void GlesRenderDevice::BeginPass(const PassDesc& pass) {
    GLuint framebuffer = 0;
    state_->passTargetKey = 0;
    if (pass.target) {
        auto it = state_->targets.find(pass.target);
        if (it != state_->targets.end()) {
            const GlesTarget& t = it->second;
            framebuffer = t.framebuffer;
            // Bit 0 tells a target from the screen, bit 1 marks a depth buffer and bit 2 a colour
            // buffer: a target with both gives 7, the screen 0.
            state_->passTargetKey = 1u | (t.depthBuffer ? 2u : 0u) | (t.colorBuffer ? 4u : 0u);
        }
    }
    state_->passTarget = pass.target;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const RectInt& v = pass.viewport;
    glViewport(v.x, v.y, v.width, v.height);
    if (pass.clearColor || pass.clearDepth) {
        // Clearing covers the viewport only, so stacked cameras keep each other's pixels.
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x, v.y, v.width, v.height);
        GLbitfield bits = 0;
        if (pass.clearColor) {
            // glClear obeys the write masks, so a mask left off by an earlier draw would stop the
            // clear. The same holds for the depth mask below.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(pass.color.r, pass.color.g, pass.color.b, pass.color.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (pass.clearDepth) {
            glDepthMask(GL_TRUE);
            glClearDepthf(1.0f);
            bits |= GL_DEPTH_BUFFER_BIT;
        }
        // An active scissor narrows the clear to its overlap with the viewport. A viewport from 0
        // to 100 and a scissor from 80 to 130 give 80 to 100, a width of 20. Where they do not
        // meet, the size is held at 0, because GL rejects a negative one.
        if (state_->scissorOn) {
            const RectInt& c = state_->scissor;
            const int x0 = std::max(v.x, c.x), y0 = std::max(v.y, c.y);
            const int x1 = std::min(v.x + v.width, c.x + c.width),
                      y1 = std::min(v.y + v.height, c.y + c.height);
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        }
        glClear(bits);
        // Puts the caller's scissor back as it was, since the clear borrowed both the rectangle
        // and the switch.
        if (state_->scissorOn)
            glScissor(state_->scissor.x, state_->scissor.y, state_->scissor.width, state_->scissor.height);
        else
            glDisable(GL_SCISSOR_TEST);
        // The masks were changed without updating `current`, so the next draw must send its state
        // in full.
        state_->stateKnown = false;
    }
    ++stats_.passes;
}

// Draws indexed triangles into the open pass. A call without a program, vertices, indices or an
// index count is skipped and leaves the counters alone.
void GlesRenderDevice::Draw(const DrawCall& call) {
    if (!call.program || !call.vertices || !call.indices || call.indexCount == 0) return;
    glUseProgram(call.program);
    for (const UniformValue& u : call.uniforms)
        SetUniform(u);
    for (const TextureBinding& t : call.textures) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(t.unit));
        glBindTexture(GL_TEXTURE_2D, t.texture);
    }
    ApplyState(*state_, call.state);
    glBindVertexArray(state_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, call.vertices);
    // With one vertex array for all buffers, the attributes must be pointed at this draw's
    // vertices each time.
    BindVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.indices);
    // With an index buffer bound, the last argument is a byte offset and not an address: an
    // `indexStart` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(call.indexStart) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    // insert() reports whether the key is new, so `drawStates` counts distinct combinations and
    // not draws.
    if (state_->drawStates.insert(DrawStateKey(*state_, call)).second) ++stats_.drawStates;
    stats_.triangles += static_cast<int>(call.indexCount / 3);
}

// Closes the pass. A target with a resolve framebuffer gets its samples merged into it here; until
// then that framebuffer lacks this pass's drawing. Only colour is copied, not depth.
void GlesRenderDevice::EndPass() {
    auto it = state_->targets.find(state_->passTarget);
    if (state_->passTarget && it != state_->targets.end() && it->second.resolve) {
        const GlesTarget& t = it->second;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolve);
        glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The screen is bound again so that later GL work does not land in the target by accident.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state_->passTarget = 0;
}

// Reads a rectangle as four bytes per pixel, the bottom row first. False means an unknown target,
// in which case `rgba` is untouched, or a GL error, in which case its contents should not be used.
// The screen is bound afterwards, so a read in the middle of a pass would send later draws there.
bool GlesRenderDevice::ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) {
    // Only this read's own errors count: drop any an earlier call left pending.
    while (glGetError() != GL_NO_ERROR) {}
    GLuint framebuffer = 0;
    if (target) {
        auto it = state_->targets.find(target);
        if (it == state_->targets.end()) return false;
        // Multisampled pixels cannot be read directly, so the resolved copy is preferred; it is
        // current once EndPass has run.
        framebuffer = it->second.resolve ? it->second.resolve : it->second.framebuffer;
    }
    rgba.resize(static_cast<size_t>(rect.width) * rect.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint samples = 0;
    // The query describes the framebuffer bound just above, so it must follow that bind.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    GLuint resolve = 0, color = 0;
    if (samples > 0) {
        // A multisampled screen cannot be read directly: resolve the rectangle first.
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, rect.width, rect.height);
        glGenFramebuffers(1, &resolve);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, 0, 0, rect.width,
                          rect.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Binds the copy for reading as well; the read side still points at the multisampled
        // source.
        glBindFramebuffer(GL_FRAMEBUFFER, resolve);
        glReadPixels(0, 0, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glDeleteFramebuffers(1, &resolve);
        glDeleteRenderbuffers(1, &color);
    } else {
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
