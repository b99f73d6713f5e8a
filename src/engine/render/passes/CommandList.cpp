#include "engine/render/passes/CommandList.h"

namespace engine {

void CommandList::GetTemporaryRT(int id, int width, int height, TextureFilter filter, bool depth) {
    TargetDesc desc;
    desc.width = width;
    desc.height = height;
    desc.depth = depth;
    desc.filter = filter;
    commands_.push_back(GetTemporary{id, desc});
}

} // namespace engine
