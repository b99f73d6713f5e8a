// The engine tests' offscreen GL ES context, shared here for pictures of the UI.
#include "engine/render/EglTestContext.cpp"
