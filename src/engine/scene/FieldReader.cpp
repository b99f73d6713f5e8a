/*
 * Reads typed values from one JSON object of a template and collects the mistakes as text in the
 * shared TemplateReadContext. Plain values are converted at once through Take, which also notes
 * each key that was asked for, so that ReportUnknown can name the leftovers at the end. References
 * to objects and components within the template cannot be resolved that early; they are queued in
 * the context as links, which run later with the root of the finished tree. The context must
 * therefore outlive the readers and stay in place until the links have run.
 */
#include "engine/scene/FieldReader.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// Asset types by C++ type: a fixed description of the program, never reset.
std::unordered_map<std::type_index, core::Ref<core::Object> (*)(Resources&, std::string_view)>& AssetTypes() {
    static std::unordered_map<std::type_index, core::Ref<core::Object> (*)(Resources&, std::string_view)>
        types;
    return types;
}

// Compares the exact type: a component of a class derived from the named one does not match.
bool IsOfType(const Component& component, const ComponentRegistry::Entry& entry) {
    return std::type_index(typeid(component)) == entry.type;
}

} // namespace

// A type added twice keeps the later loader.
void FieldReader::AddAssetType(const std::type_info& type, AssetLoad load) { AssetTypes()[type] = load; }

// Builds the callback through which a field table fills its references. It captures the context
// and a copy of the path, not this reader, because the links it queues may run when the reader is
// gone. Three forms are accepted: null clears the field, a text beginning with # names something
// in the template, and other text is the path of an asset.
core::FieldOptions FieldReader::TableOptions() {
    core::FieldOptions options;
    TemplateReadContext* context = context_;
    const std::string base = jsonPath_;
    options.loadRef = [context, base](const core::Json& value, const core::RefTarget& target,
                                      std::string_view path, std::string& error) {
        if (value.IsNull()) return target.Set(nullptr);
        if (!value.IsString()) {
            error = "a reference is a path text";
            return false;
        }
        const std::string_view text = value.AsString();
        if (!text.empty() && text[0] == '#') {
            const std::string jsonPath = fmt::format("{}.{}", base, path);
            context->links.push_back([context, target, jsonPath,
                                      reference = std::string(text.substr(1))](SceneObject& root) {
                // Splits the reference at its first colon: Hull/Gun:Light means the Light
                // component on the object Hull/Gun. Without a colon, substr takes the whole text
                // as the object's path.
                const size_t colon = reference.find(':');
                SceneObject* object =
                    context->ResolveObject(root, std::string_view(reference).substr(0, colon), jsonPath);
                if (!object) return;
                // With no type named, the object itself is offered first. If the field refuses it,
                // the object's components are tried in order and the first one accepted is kept.
                if (colon == std::string::npos && target.Set(object)) return;
                const std::string_view typeName = colon == std::string::npos
                                                      ? std::string_view()
                                                      : std::string_view(reference).substr(colon + 1);
                const ComponentRegistry::Entry* entry =
                    typeName.empty() ? nullptr : ComponentRegistry::Find(typeName);
                for (const core::Ref<Component>& c : object->Components()) {
                    if (entry && !IsOfType(*c, *entry)) continue;
                    if (target.Set(c.Get())) return;
                }
                context->Error(jsonPath,
                               fmt::format("'{}' has nothing of the type this field holds", object->Name()));
            });
            // Success here means only that the link is queued; a reference that leads nowhere is
            // reported when the link runs.
            return true;
        }
        // The type the field holds chooses the loader, not the text of the path. A context without
        // resources can load nothing by path.
        auto load = AssetTypes().find(target.Type());
        if (load == AssetTypes().end() || !context->resources) {
            error = fmt::format("cannot load '{}' here: no asset loader for this field", text);
            return false;
        }
        core::Ref<core::Object> asset = load->second(*context->resources, text);
        if (!asset) {
            error = fmt::format("no asset '{}'", text);
            return false;
        }
        return target.Set(asset.Get());
    };
    return options;
}

// Moves the field path at the front of a table's message into the error's location. For a reader
// at root.gun, the message "speed: expected a number" is reported at root.gun.speed as "expected a
// number". A head with a space or a quote is taken as prose, not a path, and the whole message is
// then reported at the reader's own path.
void FieldReader::ReportTableError(std::string_view error) {
    const size_t colon = error.find(": ");
    const std::string_view head = error.substr(0, colon);
    const bool hasPath = colon != std::string_view::npos && !head.empty() &&
                         head.find_first_of(" \"'") == std::string_view::npos;
    if (!hasPath) {
        context_->Error(jsonPath_, error);
        return;
    }
    context_->Error(fmt::format("{}.{}", jsonPath_, head), error.substr(colon + 2));
}

void TemplateReadContext::Error(std::string_view jsonPath, std::string_view message) {
    errors.push_back(fmt::format("{}: {}: {}", fileName, jsonPath, message));
}

SceneObject* TemplateReadContext::ResolveObject(SceneObject& root, std::string_view reference,
                                                std::string_view jsonPath) {
    SceneObject* found = root.Find(reference);
    if (!found) Error(jsonPath, fmt::format("no object '{}' in this template", reference));
    return found;
}

// Finds the first component that the field can hold, as decided by matches. A type name narrows
// the search but does not replace that test: both must agree. Null comes back only after an error
// has been recorded, so callers need not report it again.
Component* TemplateReadContext::ResolveComponent(SceneObject& object, std::string_view typeName,
                                                 const std::type_info& wanted, bool (*matches)(Component&),
                                                 std::string_view jsonPath) {
    const ComponentRegistry::Entry* entry = typeName.empty() ? nullptr : ComponentRegistry::Find(typeName);
    if (!typeName.empty() && !entry) {
        Error(jsonPath, fmt::format("unknown component type '{}'", typeName));
        return nullptr;
    }
    for (const core::Ref<Component>& c : object.Components()) {
        if (entry && !IsOfType(*c, *entry)) continue;
        if (matches(*c)) return c.Get();
    }
    Error(jsonPath,
          fmt::format("'{}' has no {}", object.Name(), typeName.empty() ? wanted.name() : typeName));
    return nullptr;
}

FieldReader::FieldReader(const core::Json& object, std::string jsonPath, TemplateReadContext& context)
    : object_(object)
    , jsonPath_(std::move(jsonPath))
    , context_(&context) {}

// The empty key stands for the reader's own path, which is what an item packed by Wrap needs.
std::string FieldReader::PathOf(std::string_view key) const {
    return key.empty() ? jsonPath_ : fmt::format("{}.{}", jsonPath_, key);
}

// Puts a bare value under the empty key, so that the reads by key also work on an item that has no
// key of its own.
core::Json FieldReader::Wrap(const core::Json& item) {
    core::Json object = core::Json::NewObject(1);
    object.Set("", item);
    return object;
}

// Returns null both for a missing key and for a value of the wrong kind, but reports only the
// second. The key is marked as read before the kind is checked; otherwise a wrong value would be
// reported a second time as an unknown field.
const core::Json* FieldReader::Take(std::string_view key, core::Json::Kind kind) {
    const core::Json* value = object_.Find(key);
    if (!value) return nullptr;
    read_.insert(std::string(key));
    // A floating-point field takes any number, so 3 is as good as 3.0.
    const bool fits = value->GetKind() == kind || (kind == core::Json::Kind::Double && value->IsNumber()) ||
                      (kind == core::Json::Kind::Int && value->IsInteger());
    if (!fits) {
        Error(key, fmt::format("expected {}, found {}", core::Json::KindName(kind), value->KindName()));
        return nullptr;
    }
    return value;
}

const core::Json* FieldReader::TakeNumbers(std::string_view key, size_t minimum, size_t maximum) {
    const core::Json* array = Take(key, core::Json::Kind::Array);
    if (!array) return nullptr;
    // Starts as the length check and stays true only while each item is a number, so one message
    // covers both mistakes.
    bool numbers = array->Size() >= minimum && array->Size() <= maximum;
    for (const core::Json& item : array->Items())
        numbers = numbers && item.IsNumber();
    if (!numbers) {
        Error(key, minimum == maximum ? fmt::format("expected {} numbers", minimum)
                                      : fmt::format("expected {} to {} numbers", minimum, maximum));
        return nullptr;
    }
    return array;
}

// Like the overloads after it, writes the value only on success. False means either missing or
// malformed, and the caller's default stands in both cases.
bool FieldReader::Read(std::string_view key, bool& value) {
    const core::Json* v = Take(key, core::Json::Kind::Bool);
    if (v) value = v->AsBool();
    return v;
}

bool FieldReader::Read(std::string_view key, int& value) {
    const core::Json* v = Take(key, core::Json::Kind::Int);
    if (v) value = v->AsInt();
    return v;
}

bool FieldReader::Read(std::string_view key, float& value) {
    const core::Json* v = Take(key, core::Json::Kind::Double);
    if (v) value = v->AsFloat();
    return v;
}

bool FieldReader::Read(std::string_view key, std::string& value) {
    const core::Json* v = Take(key, core::Json::Kind::String);
    if (v) value = std::string(v->AsString());
    return v;
}

bool FieldReader::Read(std::string_view key, core::Vec2& value) {
    const core::Json* v = TakeNumbers(key, 2, 2);
    if (v) value = {v->At(0).AsFloat(), v->At(1).AsFloat()};
    return v;
}

bool FieldReader::Read(std::string_view key, core::Vec3& value) {
    const core::Json* v = TakeNumbers(key, 3, 3);
    if (v) value = {v->At(0).AsFloat(), v->At(1).AsFloat(), v->At(2).AsFloat()};
    return v;
}

bool FieldReader::Read(std::string_view key, core::Vec4& value) {
    const core::Json* v = TakeNumbers(key, 4, 4);
    if (v) value = {v->At(0).AsFloat(), v->At(1).AsFloat(), v->At(2).AsFloat(), v->At(3).AsFloat()};
    return v;
}

bool FieldReader::Read(std::string_view key, core::Color& value) {
    // Looks the key up directly, since Take would report a text as the wrong kind for an array.
    // The key must then be marked as read by hand.
    const core::Json* raw = object_.Find(key);
    if (raw && raw->IsString()) {
        read_.insert(std::string(key));
        std::optional<core::Color> parsed = core::ParseHexColor(raw->AsString());
        if (!parsed) Error(key, fmt::format("'{}' is not a colour", raw->AsString()));
        if (parsed) value = *parsed;
        return parsed.has_value();
    }
    // Three numbers give an opaque colour: [1, 0, 0] becomes 1, 0, 0, 1.
    const core::Json* v = TakeNumbers(key, 3, 4);
    if (v)
        value = {v->At(0).AsFloat(), v->At(1).AsFloat(), v->At(2).AsFloat(),
                 v->Size() > 3 ? v->At(3).AsFloat() : 1.0f};
    return v;
}

bool FieldReader::Read(std::string_view key, core::Quat& value) {
    // Rotations are written as three Euler angles in degrees, not as four quaternion components.
    core::Vec3 degrees;
    if (!Read(key, degrees)) return false;
    value = core::Euler(degrees);
    return true;
}

bool FieldReader::ReadReference(std::string_view key, std::string& reference) {
    // On a missing #, the text has already been stored in the reference, so callers must go by the
    // result.
    if (!Read(key, reference)) return false;
    if (reference.empty() || reference[0] != '#') {
        Error(key, fmt::format("a reference is written \"#Path/To/Object\", not '{}'", reference));
        return false;
    }
    reference.erase(0, 1);
    return true;
}

void FieldReader::QueueLink(std::string reference, std::string jsonPath, Assign assign,
                            bool (*matches)(Component&), const std::type_info& wanted) {
    TemplateReadContext* context = context_;
    // Kept as a pointer because a type_info cannot be copied; the object itself lives as long as
    // the program.
    const std::type_info* type = &wanted;
    context_->links.push_back([context, type, matches, reference = std::move(reference),
                               jsonPath = std::move(jsonPath),
                               assign = std::move(assign)](SceneObject& root) {
        const size_t colon = reference.find(':');
        const std::string_view objectPath = std::string_view(reference).substr(0, colon);
        SceneObject* object = context->ResolveObject(root, objectPath, jsonPath);
        if (!object) return;
        // Without a matches function the field holds the object itself, and a type after the colon
        // plays no part.
        if (!matches) {
            assign(object);
            return;
        }
        const std::string_view typeName =
            colon == std::string::npos ? std::string_view() : std::string_view(reference).substr(colon + 1);
        if (Component* c = context->ResolveComponent(*object, typeName, *type, matches, jsonPath)) assign(c);
    });
}

// Has to run after the last read, because it reports each member whose key has not been asked for
// by then.
void FieldReader::ReportUnknown() {
    for (const core::JsonMember& member : object_.Members())
        if (!read_.count(member.key)) Error(member.key, "unknown field");
}

} // namespace engine
