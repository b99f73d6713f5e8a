#pragma once
// Teaches a resource registry to read baked mesh files ("models/x" is models/x.mesh).
// The mesh keeps the material kind of each sub-mesh, so templates that name only the
// mesh still draw it with the right materials.
namespace engine {

class Resources;

void RegisterMeshLoader(Resources& resources);

} // namespace engine
