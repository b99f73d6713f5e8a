#pragma once
// Names the engine's own component types and their template fields, and the asset
// types that field tables may load by path, so templates can use them. Start-up
// and tests call it once; calling again is harmless.
namespace engine {

void RegisterEngineComponents();

} // namespace engine
