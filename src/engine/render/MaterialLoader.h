#pragma once
// Teaches a resource registry to read baked material files ("materials/x" is
// materials/x.material): the shader comes from the shader library, textures from
// the same registry. A broken file throws, naming the file and the key.
namespace engine {

class Resources;

void RegisterMaterialLoader(Resources& resources);

} // namespace engine
