/*
 * Guards the one-time id of a marker and strips name prefixes, on the marked object and, when
 * asked, through its whole subtree.
 */
#include "domain/authoring/markup/EditorOnlyComponent.h"

#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Tarvok::Battle::Authoring {

namespace {
void CleanTree(engine::SceneObject& object) {
    for (const core::Ref<engine::SceneObject>& child : object.Children()) {
        child->SetName(SkipOnExport::CleanName(child->Name()));
        CleanTree(*child);
    }
}
} // namespace

void PuidSource::SetPuid(int puid) {
    // -1 means no id is held; Reset() restores it, after which SetPuid() works again.
    if (_puid != -1) throw std::logic_error("PUID is already set: " + std::to_string(_puid));
    _puid = puid;
}

std::string SkipOnExport::CleanName(const std::string& name) {
    const size_t mark = name.find('#');
    // "a#b#c" becomes "b#c", while "#a" and "a" come back unchanged.
    if (mark == std::string::npos || mark == 0) return name;
    return name.substr(mark + 1);
}

void SkipOnExport::ResetAction() {
    engine::SceneObject& object = Owner();
    object.SetName(CleanName(object.Name()));
    if (_clearChildNames) CleanTree(object);
}

} // namespace Tarvok::Battle::Authoring
