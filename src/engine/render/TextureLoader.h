#pragma once
// Teaches a resource registry to read PNG images as textures. A loaded texture keeps
// its pixels until its first upload, so code that reads them at once (font pages)
// needs no copy kept for the rest of the run.
namespace engine {

class Resources;

void RegisterTextureLoader(Resources& resources);

} // namespace engine
