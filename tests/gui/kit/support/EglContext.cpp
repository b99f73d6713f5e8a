// The engine tests' offscreen GL ES context, shared here for pictures of the kit.
#include "../../../engine/render/EglTestContext.cpp"
