/*
 * Writes the bindings between scene objects and views as JSON maps. A view is stored by its part
 * id under "cmp", not by reference, so the reader has to find it again by that id. Records that
 * point at a view refuse to be written without one, and they check this before opening their map,
 * so the writer is untouched when that check throws.
 */
#include "presentation/battleview/interact/BindingRecords.h"

#include "presentation/battleview/entities/ComponentView.h"

#include <stdexcept>

namespace Tarvok::Battle::FrontEnd {
namespace {

// A null name opens a map without a key, as an element of a list needs; otherwise the map becomes
// a named member.
void Open(JSON_Writer& writer, const std::string* name) { name ? writer.BeginMap(*name) : writer.BeginMap(); }

ComponentView& Required(const core::Weak<ComponentView>& target) {
    ComponentView* view = target.Get();
    if (!view) throw std::invalid_argument("_target cant be a null");
    return *view;
}

} // namespace

void TimelineEventBinding::Write(JSON_Writer& writer, const std::string* name) const {
    ComponentView* target = _target.Get();
    if (!target) throw std::invalid_argument("_target cant be a null");
    Open(writer, name);
    writer.WriteFloat("t", _time);
    writer.WriteInt("cmp", target->PrefabUID());
    writer.WriteInt("act", static_cast<int>(_action));
    // Only these five actions are accepted on a timeline. ComponentActionBinding has no such check
    // and writes whatever action it holds.
    switch (_action) {
    case ComponentAction::Activate:
    case ComponentAction::Deactivate:
    case ComponentAction::ForceAction:
    case ComponentAction::PauseAction:
    case ComponentAction::UnPauseAction:
        break;
    default:
        throw std::invalid_argument("unsupported TimelineEventBinding._action");
    }
    writer.EndMap();
}

ComponentView* ComponentActionBinding::Target() const { return _target.Get(); }
void ComponentActionBinding::Target(ComponentView* target) { _target = target; }

void ComponentActionBinding::Write(JSON_Writer& writer, const std::string* name) const {
    ComponentView& target = Required(_target);
    Open(writer, name);
    writer.WriteInt("cmp", target.PrefabUID());
    writer.WriteInt("act", static_cast<int>(_action));
    writer.EndMap();
}

ComponentView* AnimationChangeBinding::Target() const { return _target.Get(); }
void AnimationChangeBinding::Target(ComponentView* target) { _target = target; }
// Gives -1 for an unset or destroyed target, where Write would throw.
int AnimationChangeBinding::TargetPUID() const { return _target.Get() ? _target.Get()->PrefabUID() : -1; }

void AnimationChangeBinding::Write(JSON_Writer& writer, const std::string* name) const {
    ComponentView& target = Required(_target);
    Open(writer, name);
    writer.WriteInt("cmp", target.PrefabUID());
    writer.WriteInt("index", _clipIndex);
    writer.EndMap();
}

void AnimatorItem::Write(JSON_Writer& writer, const std::string* name) const {
    ComponentView& target = Required(_target);
    Open(writer, name);
    writer.WriteInt("cmp", target.PrefabUID());
    writer.EndMap();
}

// Has no target view, so there is nothing to check first. Here "t" is the segment type as an
// integer, while in TimelineEventBinding the same key holds a time.
void TrajectorySegmentData::Write(JSON_Writer& writer, const std::string* name) const {
    Open(writer, name);
    writer.WriteInt("t", static_cast<int>(_type));
    writer.WriteFloat("p", _param);
    writer.WriteFloat("l", _length);
    writer.EndMap();
}

} // namespace Tarvok::Battle::FrontEnd
