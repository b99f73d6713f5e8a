/*
 * Hands the built front end to the map objects of the scene; the base hook keeps a weak reference
 * to it for Level().
 */
#include "presentation/battleview/map/LevelmapObject.h"

#include "engine/scene/SceneManager.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void LevelmapObject::LevelStarted(LevelFrontEnd& levelFront) { _level = &levelFront; }

LevelFrontEnd* LevelmapObject::Level() const { return _level.Get(); }

void LevelmapObject::AnnounceLevel(LevelFrontEnd& levelFront) {
    // Hooks may add or remove map objects, so the list is taken first.
    std::vector<core::Weak<LevelmapObject>> found;
    for (LevelmapObject* o : engine::SceneManager::Get().FindComponents<LevelmapObject>())
        found.emplace_back(o);
    // Each object is checked again just before its call, because an earlier hook may have
    // destroyed or disabled it.
    for (const core::Weak<LevelmapObject>& o : found)
        if (LevelmapObject* object = o.Get(); object && object->IsActiveAndEnabled())
            object->LevelStarted(levelFront);
}

} // namespace Tarvok::Battle::FrontEnd
