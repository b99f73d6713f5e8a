#pragma once
// Scene markup that only the authoring side reads: the base of every marker, and the
// markers for object ids and for objects left out of the export. None of them does
// anything in a running game.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::Authoring {

class EditorOnlyComponent : public engine::Component {
public:
    // What the authoring tool calls when the marker is added or reset.
    void Reset() { ResetAction(); }

protected:
    virtual void ResetAction() {}
};

// A marker that carries an object id given out by the export.
class PuidSource : public EditorOnlyComponent {
public:
    int Puid() const { return _puid; }
    // Stores the id once; throws std::logic_error when one is already held.
    void SetPuid(int puid);

    int _puid = -1;

protected:
    void ResetAction() override { _puid = -1; }
};

// An object whose name the export cleans: the part up to and including the first
// "#" goes, unless the name starts with it; with `_clearChildNames`, every
// descendant's name too.
class SkipOnExport : public engine::ComponentOf<SkipOnExport, EditorOnlyComponent> {
public:
    static std::string CleanName(const std::string& name);

    bool _clearChildNames = false;
    static constexpr auto kFields =
        core::Fields(core::Field("_clearChildNames", &SkipOnExport::_clearChildNames));

protected:
    void ResetAction() override;
};

} // namespace Tarvok::Battle::Authoring
