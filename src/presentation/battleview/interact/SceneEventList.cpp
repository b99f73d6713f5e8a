/*
 * Walks the entries in order, resolving each weak target before applying that entry's active flag
 * to it.
 */
#include "presentation/battleview/interact/SceneEventList.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void SceneEventList::Invoke() const {
    for (const SceneEventEntry& e : entries)
        if (engine::SceneObject* target = e.target.Get()) target->SetActive(e.active);
}

} // namespace Tarvok::Battle::FrontEnd
