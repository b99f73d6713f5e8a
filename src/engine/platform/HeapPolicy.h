#pragma once
// How the process's heap hands out large buffers.
namespace engine {

// Buffers of 128 KiB and more get pages of their own, so that freeing one gives its
// memory back to the system at once. Otherwise the C library raises that bound to the
// largest buffer freed so far, and decoded pictures, sounds and the software
// rasteriser's textures then fragment the heap, which keeps their memory long after
// they are gone. The threads share two heaps, not one each. Called first thing at
// start-up; where the C library has no such setting it does nothing.
void KeepLargeBuffersApart();
// Gives the heap's free pages back to the system; a walk of the free lists, well under
// a millisecond for the game's heap.
void ReleaseFreedMemory();

} // namespace engine
