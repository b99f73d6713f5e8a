/*
 * Turns each call into a command appended to a vector, and touches no device or texture while
 * doing so. Textures are named by id and looked up only when a render context executes the list,
 * so an id may be recorded before its texture exists.
 */
#include "engine/render/passes/CommandList.h"

namespace engine {

// The reference is good only until the next Add, which may move the vector's storage.
CommandList::Command& CommandList::Add(Op op, int id) {
    Command& c = commands_.emplace_back();
    c.op = op;
    c.id = id;
    return c;
}

void CommandList::GetTemporaryRT(int id, int width, int height, TextureFilter filter, bool depth) {
    Command& c = Add(Op::GetTemporary, id);
    c.desc.width = width;
    c.desc.height = height;
    c.desc.depth = depth;
    c.desc.filter = filter;
}

void CommandList::ReleaseTemporaryRT(int id) { Add(Op::ReleaseTemporary, id); }

void CommandList::SetRenderTarget(int id) { Add(Op::SetTarget, id); }

void CommandList::ClearRenderTarget(bool depth, bool color, const Color& clearColor) {
    // The id is not read for a clear; the target set last at execution is the one cleared.
    Command& c = Add(Op::ClearTarget, RenderTargetHandle::kCameraTarget);
    c.clearDepth = depth;
    c.clearColor = color;
    c.color = clearColor;
}

void CommandList::Blit(int source, int destination, Material* material, int pass) {
    Command& c = Add(Op::Copy, source);
    c.other = destination;
    // Held as a plain pointer, so the material must outlive the execution of the list.
    c.material = material;
    c.pass = pass;
}

void CommandList::SetGlobalTexture(int property, int source) {
    Add(Op::GlobalTexture, property).other = source;
}

} // namespace engine
