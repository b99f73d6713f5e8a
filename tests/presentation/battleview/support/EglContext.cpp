// The engine tests' offscreen GL ES context, shared here for pictures of the battle view.
#include "engine/render/EglTestContext.cpp"
