#pragma once
// The OpenGL ES context every window of the game asks for.
namespace engine {

// Sets the attributes of the next window's context: OpenGL ES 3.0, 8-bit RGBA, a
// 24-bit depth and 8-bit stencil buffer, double-buffered, and `samples` samples a
// pixel (0 for none). Call before creating the window.
void SetContextAttributes(int samples);

} // namespace engine
