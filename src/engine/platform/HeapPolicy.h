#pragma once
// How the process's heap hands out large buffers.
namespace engine {

// Buffers of 128 KiB and more get pages of their own, so that freeing one gives its
// memory back to the system at once. Otherwise the C library raises that bound to the
// largest buffer freed so far, and decoded pictures, sounds and the software
// rasteriser's textures then fragment the heap, which keeps their memory long after
// they are gone. Called first thing at start-up; where the C library has no such
// setting it does nothing.
void KeepLargeBuffersApart();

} // namespace engine
