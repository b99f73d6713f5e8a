#pragma once
// What the GL ES back end remembers between calls: buffer kinds, texture
// formats, targets and the state last set, so redundant GL calls are skipped.
// Included only by the back end's own sources; GL names are plain numbers here
// so the GL headers stay in the sources.
#include "engine/render/gles/GlesRenderDevice.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine {

struct GlesTarget {
    uint32_t framebuffer = 0; // what draws go to
    uint32_t resolve = 0;     // multisampled only: the framebuffer of the colour texture
    uint32_t colorBuffer = 0; // multisampled colour renderbuffer
    uint32_t depthBuffer = 0;
    uint32_t texture = 0;
    int width = 0, height = 0;
};

struct GlesRenderDevice::State {
    std::unordered_map<uint32_t, BufferKind> buffers;
    std::unordered_map<uint32_t, TextureDesc> textures;
    std::unordered_map<TargetId, GlesTarget> targets;
    TargetId nextTarget = 1;
    TargetId passTarget = 0;
    uint32_t vertexArray = 0;
    // Last state set, so draws only change what differs.
    RenderState current;
    bool stateKnown = false;
    // What the pass target adds to a draw's state: its depth buffer and samples.
    uint32_t passTargetKey = 0;
    // Set, draws and clears keep inside it (SetScissor).
    bool scissorOn = false;
    RectInt scissor;
    // The draw states met so far (see DeviceStats::drawStates).
    std::unordered_set<uint64_t> drawStates;
    // A program was compiled since the compiler last let go of its tables.
    bool compilerUsed = false;
};

// GL enums of our own enums.
uint32_t GlBlend(BlendFactor f);
uint32_t GlDepth(DepthTest t);

} // namespace engine
