/*
 * Gives entity components their activation state, their identity and their text-driven setup. A
 * component is active only while both its own switch and its owner's are on, and CheckActivation
 * turns changes of either into one call of a hook. Actions and activations are then recorded with
 * the level. The rest turns text from level data into field values, references to other components
 * and array paths.
 */
#include "domain/simulation/entities/BackComponent.h"

#include "core/Log.h"
#include "core/math/VectorText.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/entities/BackComponentException.h"
#include "domain/simulation/entities/BackendObject.h"
#include "domain/simulation/entities/EntityBack.h"

#include <charconv>

namespace Tarvok::Battle::BackEnd {

namespace {
// The whole text must be used up, so "12a" and an empty text both fail.
template <class T>
bool ParseText(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
} // namespace

// The mere presence of "_off" starts the component switched off, whatever its value.
BackComponent::BackComponent(const Json& root)
    : _initInfo(root)
    , _puid(Core::ReadInt(root, "_puid", 0))
    , _selfActive(!root.Has("_off")) {}

BackComponent::BackComponent(int32_t puid)
    : _puid(puid) {}

void BackComponent::SetPuid(int32_t newPid) {
    // The PUID is the key by which entities look components up, so it is fixed once there is an
    // owner.
    if (_owner) throw BackComponentException("Try to change binded coponent puid", this);
    _puid = newPid;
}

void BackComponent::SetOwner(BackendObject* owner) {
    _owner = owner;
    OwnerChanged();
}

EntityBack& BackComponent::OwnerEntity() const {
    if (!_owner) throw BackComponentException("component has no owner", this);
    return *_owner->OwnerEntity;
}

// Throws through OwnerEntity when there is no owner, so it cannot be used before SetOwner.
LevelBackend& BackComponent::BackLevel() const { return *OwnerEntity().BackLevel; }

void BackComponent::ProcessLinks() {
    CustomLinkProcess(_initInfo);
    // The init data is dropped after linking; a second call would hand the hook an empty Json.
    _initInfo = Json();
}

// Hooks run only on a real change. A component switched on under an inactive owner stays quiet,
// and its activation hook runs when the owner becomes active. The state is stored before the hook
// is called, so the hook already sees the new value.
void BackComponent::CheckActivation() {
    if (_ownerActivated) {
        if (_isActive != _selfActive) {
            _isActive = _selfActive;
            if (_isActive) {
                CustomActivationActions();
            } else {
                CustomDeactivationActions();
            }
        }
    } else if (_isActive) {
        _isActive = false;
        CustomDeactivationActions();
    }
}

void BackComponent::Activate() {
    if (IsRemoved()) throw BackComponentException("try activate removed component", this);
    if (_selfActive) return;
    _selfActive = true;
    CheckActivation();
    // The activation is recorded after the hook has run, and even when an inactive owner keeps the
    // component from working yet.
    BackLevel().RegisterComponentActivation(*this);
}

void BackComponent::Deactivate() {
    if (!_selfActive) return;
    _selfActive = false;
    CheckActivation();
}

void BackComponent::SetOwnerActivated(bool activated) {
    if (_ownerActivated == activated) return;
    _ownerActivated = activated;
    CheckActivation();
}

void BackComponent::Action() {
    if (IsRemoved()) throw BackComponentException("try activate removed component", this);
    // An inactive component neither acts nor records an event.
    if (!_isActive) return;
    ActionImplementation();
    BackLevel().RegisterComponentEvent(*this);
}

EntityBack* BackComponent::FindEntityForLookup(int32_t instanceID, int32_t componentID) const {
    core::Log::Message(" GetOtherComponent {} - {}", instanceID, componentID);
    // Both -1 and 0 mean the component's own entity; other ids are looked up in the level.
    if (instanceID == -1 || instanceID == 0) return _owner ? _owner->OwnerEntity : nullptr;
    return _owner ? BackLevel().GetEntity(instanceID) : nullptr;
}

BackComponent* BackComponent::FindComponentForLookup(EntityBack* entity, int32_t componentID) const {
    return entity ? entity->GetComponentByRelativePUID(componentID) : nullptr;
}

bool BackComponent::ApplyModiffication(const std::string& path, const std::string& value, Core::Link) {
    // The first field with a matching name decides. Numbers and vectors are parsed into a local
    // value first, so text that throws leaves the field unchanged.
    for (NamedField& field : fields_) {
        if (path != field.name) continue;
        switch (field.kind) {
        case FieldKind::Float: {
            float v = 0.0f;
            if (!ParseText(value, v)) throw Core::LoadError("'" + value + "' is not a number for " + path);
            *static_cast<float*>(field.target) = v;
            return true;
        }
        case FieldKind::Int: {
            int32_t v = 0;
            if (!ParseText(value, v))
                throw Core::LoadError("'" + value + "' is not a whole number for " + path);
            *static_cast<int32_t*>(field.target) = v;
            return true;
        }
        // Anything other than these two spellings counts as false and raises no error.
        case FieldKind::Bool:
            *static_cast<bool*>(field.target) = value == "true" || value == "True";
            return true;
        case FieldKind::Text:
            *static_cast<std::string*>(field.target) = value;
            return true;
        case FieldKind::Vec3: {
            auto v = core::ParseVec3(value);
            if (!v) throw Core::LoadError("'" + value + "' is not a vector for " + path);
            *static_cast<core::Vec3*>(field.target) = *v;
            return true;
        }
        }
    }
    core::Log::Message("There is no searched field {}", path);
    return false;
}

// Reads "iid:puid": "5:12" is component 12 of entity 5, and "-1:12" is component 12 of this
// component's own entity. Unlike in FindEntityForLookup, an iid of 0 is looked up in the level.
// Malformed text throws, while an unknown target is logged and gives an empty reference.
BackComponent::Reference BackComponent::ResolveReference(const std::string& value) const {
    const size_t colon = value.find(':');
    int32_t iid = 0;
    int32_t puid = 0;
    if (colon == std::string::npos || !ParseText(value.substr(0, colon), iid) ||
        !ParseText(value.substr(colon + 1), puid))
        throw Core::LoadError("'" + value + "' is not a reference iid:puid");
    Reference ref;
    if (iid >= 0) {
        ref.Entity = BackLevel().GetEntity(iid);
        if (!ref.Entity) {
            core::Log::Error("Entity not found {}", iid);
            return ref;
        }
    } else {
        ref.Entity = &OwnerEntity();
    }
    // A puid below 1 refers to the entity alone and leaves the component unset.
    if (puid >= 1) {
        ref.Component = ref.Entity->GetComponentByPUID(puid);
        if (!ref.Component) {
            core::Log::Error("Component PUID {} not found for entity {}", puid, iid);
            // The entity is cleared too, so a failed component lookup is not mistaken for a
            // reference to the entity.
            ref.Entity = nullptr;
        }
    }
    return ref;
}

// Splits an array path: "guns.Array.data[2].speed" gives the name "guns", index 2 and field
// "speed", and "guns.Array.size" gives the name alone. Any other form yields nullopt.
std::optional<BackComponent::ArrayPath> BackComponent::ParseArrayPath(std::string_view path) {
    constexpr std::string_view kArray = ".Array.";
    const size_t at = path.find(kArray);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    ArrayPath result;
    result.Name = path.substr(0, at);
    std::string_view rest = path.substr(at + kArray.size());
    if (rest == "size") return result;
    constexpr std::string_view kData = "data[";
    if (!rest.starts_with(kData)) return std::nullopt;
    rest.remove_prefix(kData.size());
    const size_t close = rest.find(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    int32_t index = -1;
    auto r = std::from_chars(rest.data(), rest.data() + close, index);
    // The digits must fill the brackets completely, so "data[2x]" and "data[-1]" are refused.
    if (r.ec != std::errc() || r.ptr != rest.data() + close || index < 0) return std::nullopt;
    result.Index = index;
    rest.remove_prefix(close + 1);
    if (!rest.empty()) {
        // After the bracket there must be a dot and at least one more character; "data[2]" alone
        // addresses the whole element.
        if (rest.front() != '.' || rest.size() == 1) return std::nullopt;
        result.Field = rest.substr(1);
    }
    return result;
}

} // namespace Tarvok::Battle::BackEnd
