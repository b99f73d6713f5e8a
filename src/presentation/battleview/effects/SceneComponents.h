#pragma once
// Names the battle scene's own components (scripts, effects, cameras, scopes,
// score texts, map objects) so level scenes and object templates can carry them.
namespace Tarvok::Battle::FrontEnd {

void RegisterSceneComponents();

} // namespace Tarvok::Battle::FrontEnd
