/*
 * Converts object templates between memory and two JSON forms. Deserialize and ToDataEntry handle
 * the data-file form, where lists are objects with numbered keys such as "State_0" and vectors are
 * bracketed text. Parse and Write handle the library form, where lists are arrays and flags are 1
 * or 0. In the library form each collider, state and activity reads and writes itself; in the
 * data-file form the template does it all in nested passes. The Read helpers convert strictly and
 * throw std::invalid_argument naming the key. A new field has to be added to both pairs to survive
 * either trip.
 */
#include "apart/netcore/world/ObjectData.h"

#include "core/Log.h"
#include "core/text/NumberParse.h"
#include "framework/common/Common.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JSON_Extension.h"
#include "framework/json/JsonFacade.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Core::Baking {

using Nimbra::DataProcess::DictionaryExtension;
using Nimbra::DataProcess::JSON_Extension;

namespace Read {

// The reference points into the caller's map, so that map must outlive its use.
const core::Json& Required(const core::Json& map, std::string_view key) {
    const core::Json* value = map.Find(key);
    if (!value) throw std::invalid_argument("missing key \"" + std::string(key) + "\"");
    return *value;
}

// Numeric text is accepted as well as a JSON number, so 1.5 and "1.5" read alike. Text that
// doesn't parse falls through to the throw.
float Number(const core::Json& value, std::string_view key) {
    if (value.IsNumber()) return value.AsFloat();
    if (value.IsString())
        if (auto parsed = core::ParseDouble(value.AsString())) return static_cast<float>(*parsed);
    throw std::invalid_argument("\"" + std::string(key) + "\" is not a number");
}

int64_t Integer(const core::Json& value, std::string_view key) {
    if (value.IsInteger()) return value.AsInt64();
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (value.IsDouble()) return static_cast<int64_t>(value.AsDouble());
    if (value.IsString())
        if (auto parsed = core::ParseInt64(value.AsString())) return *parsed;
    throw std::invalid_argument("\"" + std::string(key) + "\" is not an integer");
}

// Takes a JSON boolean, a number where anything but 0 is true, or one of four exact spellings.
// "TRUE" or the text "1" throws rather than counting as false.
bool Boolean(const core::Json& value, std::string_view key) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble() != 0;
    if (value.IsString()) {
        const std::string_view text = value.AsString();
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
    }
    throw std::invalid_argument("\"" + std::string(key) + "\" is not a boolean");
}

// No conversion here: a number where text is expected throws.
std::string Text(const core::Json& value, std::string_view key) {
    if (!value.IsString()) throw std::invalid_argument("\"" + std::string(key) + "\" is not text");
    return std::string(value.AsString());
}

core::Vec3 Vector3(const core::Json& value, std::string_view key) {
    return Nimbra::Common::Common::Vector3Deserialize(Text(value, key));
}

core::Vec2 Vector2(const core::Json& value, std::string_view key) {
    return Nimbra::Common::Common::Vector2Deserialize(Text(value, key));
}

} // namespace Read

namespace {

// A missing key gives 0, but a key that is present with an unreadable value still throws.
float OptionalNumber(const core::Json& map, std::string_view key) {
    const core::Json* value = map.Find(key);
    return value ? Read::Number(*value, key) : 0.0f;
}

// Entries of an object whose key contains the marker, in document order.
template <class F>
void EachMarked(const core::Json& map, std::string_view marker, F f) {
    // The number in a key is not read, so position alone sets the order: "State_2" placed before
    // "State_0" becomes the first state. The marker may stand anywhere in the key, and keys
    // without it are passed over.
    for (const core::JsonMember& m : map.Members())
        if (m.key.find(marker) != std::string::npos) f(m.value);
}

// Vector text of the library form, read back through JSON_Extension. The data-file form has its
// own writer, VectorText, which pairs with Read::Vector2 and Read::Vector3.
std::string PairText(core::Vec2 v) { return JSON_Extension::ToFormattedString(v); }
std::string PairText(core::Vec3 v) { return JSON_Extension::ToFormattedString(v); }

} // namespace

// With a name the map becomes a member of the enclosing map; with null it opens unnamed, as an
// array element does.
void ScaledCurve::Write(JSON_Writer& writer, const std::string* name) const {
    name ? writer.BeginMap(*name) : writer.BeginMap();
    writer.WriteString("curve", Nimbra::Common::Common::CurveSerilize(curve));
    writer.WriteFloat("scale", scale);
    writer.EndMap();
}

void ScaledCurve::Parse(const core::Json& map) {
    scale = DictionaryExtension::GetFloat(map, "scale", 0);
    // A missing or non-text curve reaches CurveDeserealize as nullopt, so that function decides
    // what curve results.
    const core::Json* text = map.Find("curve");
    curve = Nimbra::Common::Common::CurveDeserealize(
        text && text->IsString() ? std::optional<std::string_view>(text->AsString()) : std::nullopt);
}

void SerializedCollider::Write(JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt("shapeType", static_cast<int32_t>(ShapeType));
    writer.WriteFloat("radius", Radius);
    writer.WriteString("center", PairText(Center));
    writer.BeginArray("shape");
    for (const core::Vec2& v : Shape)
        writer.WriteString(PairText(v));
    writer.EndArray();
    writer.EndMap();
}

void SerializedCollider::Parse(const core::Json& map) {
    // The number is cast straight to the enum with no range check, unlike the data-file form,
    // which goes through ParseColliderType.
    ShapeType = static_cast<E2DColliderType>(DictionaryExtension::GetInt(map, "shapeType"));
    Radius = DictionaryExtension::GetFloat(map, "radius");
    Center = map.Has("center") ? JSON_Extension::GetVector2(map, "center") : core::Vec2(0);
    Shape.clear();
    // "shape" must be present and hold only text, although "center" may be left out and then
    // becomes zero. The clear above keeps a second Parse on the same collider from appending to
    // the old outline.
    for (const core::Json& v : Read::Required(map, "shape").Items()) {
        if (!v.IsString()) throw std::invalid_argument("invalid type ");
        Shape.push_back(JSON_Extension::ParseVector2(v.AsString()));
    }
}

void SerializedActivity::Write(JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteString("animation", Animation);
    // Written as 1 or 0 because Parse reads the flag back as an integer and tests it against 0.
    writer.WriteInt("looped", Looped ? 1 : 0);
    writer.WriteFloat("duration", Duration);
    // ScaledCurve::Write takes the name by pointer, so it needs a named string to point at.
    const std::string path = "path";
    Path.Write(writer, &path);
    writer.EndMap();
}

void SerializedActivity::Parse(const core::Json& map) {
    Animation = DictionaryExtension::GetString(map, "animation");
    Looped = DictionaryExtension::GetInt(map, "looped") != 0;
    Duration = DictionaryExtension::GetFloat(map, "duration");
    Path.Parse(Read::Required(map, "path"));
    // The library form carries just the curve and its scale. Dropping a spline left from an
    // earlier load makes SplineText rebuild from the new Path instead of returning the old text.
    Traectory.reset();
}

void SerializedStates::Write(JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteString("name", StateName);
    writer.WriteInt("id", StateID);
    writer.WriteInt("looped", Looped ? 1 : 0);
    writer.WriteFloat("speed", Speed);
    writer.WriteFloat("aSpeed", AngleSpeed);
    writer.WriteString("direction", PairText(Direction));
    writer.BeginArray("activities");
    for (const SerializedActivity& a : Activities)
        a.Write(writer);
    writer.EndArray();
    writer.EndMap();
}

// Reads the keys that Write puts out, in any order. An absent "direction" becomes the zero vector,
// and the activities are replaced, not added to.
void SerializedStates::Parse(const core::Json& map) {
    StateName = DictionaryExtension::GetString(map, "name");
    StateID = DictionaryExtension::GetInt(map, "id");
    Looped = DictionaryExtension::GetInt(map, "looped") != 0;
    Speed = DictionaryExtension::GetFloat(map, "speed");
    AngleSpeed = DictionaryExtension::GetFloat(map, "aSpeed");
    Direction = map.Has("direction") ? JSON_Extension::GetVector3(map, "direction") : core::Vec3(0);
    core::Log::Message("{}-{} ", StateName, StateID);
    Activities.clear();
    for (const core::Json& a : map.Get("activities").Items()) {
        SerializedActivity activity;
        activity.Parse(a);
        Activities.push_back(std::move(activity));
    }
}

bool ObjectDataSerialized::Deserialize(std::string_view input) {
    return Deserialize(Nimbra::DataProcess::Json::Parse(input));
}

// False comes back only for a non-object or an empty object, and before any field is touched. A
// missing required key throws instead, leaving the fields and lists handled before it already
// changed, so a caller has both outcomes to deal with.
bool ObjectDataSerialized::Deserialize(const core::Json& map) {
    if (!map.IsObject() || map.Empty()) return false;
    // The cast keeps the low 16 bits, so an id of 65541 is stored as 5. ObjectCategoryID below
    // keeps 8 bits, which turns 257 into 1.
    PrefabID = static_cast<uint16_t>(Read::Integer(Read::Required(map, "PrefabID"), "PrefabID"));
    PrefabDescription = Read::Text(Read::Required(map, "PrefabDescription"), "PrefabDescription");
    ObjectCategoryID =
        static_cast<uint8_t>(Read::Integer(Read::Required(map, "ObjectCategoryID"), "ObjectCategoryID"));
    RegularUpdated = Read::Boolean(Read::Required(map, "RegularUpdated"), "RegularUpdated");
    ScenePrefabID =
        static_cast<uint16_t>(Read::Integer(Read::Required(map, "ScenePrefabID"), "ScenePrefabID"));

    Colliders.clear();
    EachMarked(Read::Required(map, "Colliders"), "Collider_", [&](const core::Json& entry) {
        SerializedCollider collider;
        // The type may be text or a number. A number is turned into its decimal text first, so 1
        // is looked up as "1" and both kinds go through ParseColliderType. ToDataEntry writes the
        // number, so that lookup has to go on taking digits.
        const core::Json& type = Read::Required(entry, "ShapeType");
        collider.ShapeType = Battle::ParseColliderType(
            type.IsString() ? type.AsString() : std::to_string(Read::Integer(type, "ShapeType")));
        for (const core::Json& v : Read::Required(entry, "Shape").Items())
            collider.Shape.push_back(Read::Vector2(v, "Shape"));
        collider.Center = Read::Vector2(Read::Required(entry, "Center"), "Center");
        collider.Radius = Read::Number(Read::Required(entry, "Radius"), "Radius");
        Colliders.push_back(std::move(collider));
    });

    States.clear();
    EachMarked(Read::Required(map, "States"), "State_", [&](const core::Json& entry) {
        SerializedStates state;
        state.StateName = Read::Text(Read::Required(entry, "StateName"), "StateName");
        state.StateID = static_cast<int>(Read::Integer(Read::Required(entry, "StateID"), "StateID"));
        state.Looped = Read::Boolean(Read::Required(entry, "Looped"), "Looped");
        // Speed, AngleSpeed, Duration and TraectoryScale may be absent and then read as 0; the
        // other keys of a state and its activities are required.
        state.Speed = OptionalNumber(entry, "Speed");
        state.AngleSpeed = OptionalNumber(entry, "AngleSpeed");
        state.Direction = Read::Vector3(Read::Required(entry, "Direction"), "Direction");
        // The spelling "Activitities" is part of the file form, and ToDataEntry writes the same
        // one. Changing it on one side alone makes the lookup here throw.
        EachMarked(Read::Required(entry, "Activitities"), "Activity_", [&](const core::Json& a) {
            SerializedActivity activity;
            activity.Animation = Read::Text(Read::Required(a, "DefaultAnimation"), "DefaultAnimation");
            activity.Looped = Read::Boolean(Read::Required(a, "Looped"), "Looped");
            activity.Duration = OptionalNumber(a, "Duration");
            activity.Path.scale = OptionalNumber(a, "TraectoryScale");
            // The spline is kept beside the curve derived from it, so ToDataEntry can write the
            // spline's own text instead of one rebuilt from divided values.
            activity.Traectory =
                Nimbra::Common::HermiteSpline::Parse(Read::Text(Read::Required(a, "Traectory"), "Traectory"));
            // A scale of 0 would divide the path by nothing; the path then keeps the spline's values.
            const float divisor = activity.Path.scale == 0 ? 1.0f : activity.Path.scale;
            // The curve holds values divided by the scale, so that value times scale gives the
            // spline's value. With a scale of 2, a spline key of value 6 becomes a curve key of
            // value 3. Times and tangents are copied as they are.
            std::vector<core::CurveKey> keys;
            for (int k = 0; k < activity.Traectory->KeysCount(); ++k) {
                const auto& key = (*activity.Traectory)[k];
                keys.push_back({key.time, key.value / divisor, key.inTangent, key.outTangent});
            }
            activity.Path.curve = core::AnimationCurve(std::move(keys));
            state.Activities.push_back(std::move(activity));
        });
        States.push_back(std::move(state));
    });

    Animations.clear();
    // Each entry is the clip name itself, not an object, so the marker is passed on merely to name
    // the entry in an error.
    EachMarked(Read::Required(map, "Animations"), "AnimationClip_",
               [&](const core::Json& entry) { Animations.push_back(Read::Text(entry, "AnimationClip_")); });
    return true;
}

namespace {
// The file's vector text, "(x, y, z)", read back by Read::Vector2 and Read::Vector3.
std::string VectorText(core::Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
// fmt prints the shortest digits that read back as the same float, so 0.1f is written as 0.1 and
// loses nothing on the way.
std::string VectorText(core::Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Prefers the spline read from the data file. An activity that came from the library form has
// none, so one is built by multiplying the scale back in: a curve value of 3 with a scale of 2
// becomes 6, the reverse of the division in Deserialize.
std::string SplineText(const SerializedActivity& activity) {
    if (activity.Traectory) return activity.Traectory->serializedText();
    Nimbra::Common::HermiteSpline spline;
    for (const core::CurveKey& key : activity.Path.curve.Keys())
        spline.AddKey({key.time, key.value * activity.Path.scale, key.inTangent, key.outTangent});
    return spline.serializedText();
}
} // namespace

// The counterpart of Deserialize: key names have to match those it looks up, letter for letter.
// ObjectDataLibrary::Serialize turns the result into text.
core::Json ObjectDataSerialized::ToDataEntry() const {
    core::Json entry = core::Json::NewObject();
    entry.Set("PrefabID", static_cast<int64_t>(PrefabID));
    entry.Set("PrefabDescription", PrefabDescription);
    entry.Set("ObjectCategoryID", static_cast<int64_t>(ObjectCategoryID));
    entry.Set("RegularUpdated", RegularUpdated);
    entry.Set("ScenePrefabID", static_cast<int64_t>(ScenePrefabID));
    core::Json colliders = core::Json::NewObject();
    for (size_t i = 0; i < Colliders.size(); ++i) {
        const SerializedCollider& c = Colliders[i];
        core::Json collider = core::Json::NewObject();
        // The enum goes out as its number, which Deserialize hands to ParseColliderType as digits.
        collider.Set("ShapeType", static_cast<int64_t>(c.ShapeType));
        core::Json shape = core::Json::NewArray();
        for (const core::Vec2& v : c.Shape)
            shape.Push(VectorText(v));
        collider.Set("Shape", std::move(shape));
        collider.Set("Center", VectorText(c.Center));
        collider.Set("Radius", c.Radius);
        // The key has to contain "Collider_" for EachMarked to pick it up; the index keeps the
        // keys distinct, since equal keys in one object would clash. States, activities and
        // animations follow the same pattern.
        colliders.Set("Collider_" + std::to_string(i), std::move(collider));
    }
    entry.Set("Colliders", std::move(colliders));
    core::Json states = core::Json::NewObject();
    for (size_t i = 0; i < States.size(); ++i) {
        const SerializedStates& from = States[i];
        core::Json state = core::Json::NewObject();
        state.Set("StateName", from.StateName);
        state.Set("StateID", static_cast<int64_t>(from.StateID));
        state.Set("Looped", from.Looped);
        state.Set("Speed", from.Speed);
        state.Set("AngleSpeed", from.AngleSpeed);
        state.Set("Direction", VectorText(from.Direction));
        // Built completely before it is moved into the state, and the state before it is moved
        // into the states, because each is given up by the move.
        core::Json activities = core::Json::NewObject();
        for (size_t k = 0; k < from.Activities.size(); ++k) {
            const SerializedActivity& a = from.Activities[k];
            core::Json activity = core::Json::NewObject();
            activity.Set("DefaultAnimation", a.Animation);
            activity.Set("Looped", a.Looped);
            activity.Set("Duration", a.Duration);
            activity.Set("TraectoryScale", a.Path.scale);
            activity.Set("Traectory", SplineText(a));
            activities.Set("Activity_" + std::to_string(k), std::move(activity));
        }
        state.Set("Activitities", std::move(activities));
        states.Set("State_" + std::to_string(i), std::move(state));
    }
    entry.Set("States", std::move(states));
    core::Json animations = core::Json::NewObject();
    for (size_t i = 0; i < Animations.size(); ++i)
        animations.Set("AnimationClip_" + std::to_string(i), Animations[i]);
    entry.Set("Animations", std::move(animations));
    return entry;
}

// A null name opens an unnamed map, which is what ObjectDataLibrary passes for an element of its
// "items" array. The sections may be read back in any order, since Parse finds each by key.
void ObjectDataSerialized::Write(JSON_Writer& writer, const std::string* name) const {
    name ? writer.BeginMap(*name) : writer.BeginMap();
    WriteCommon(writer);
    WriteColliders(writer);
    WriteStates(writer);
    WriteAnimations(writer);
    writer.EndMap();
}

// These keys match the data-file form, but RegularUpdated is 1 or 0 here, where ToDataEntry stores
// a boolean.
void ObjectDataSerialized::WriteCommon(JSON_Writer& writer) const {
    writer.WriteInt("PrefabID", PrefabID);
    writer.WriteInt("ObjectCategoryID", ObjectCategoryID);
    writer.WriteInt("RegularUpdated", RegularUpdated ? 1 : 0);
    writer.WriteString("PrefabDescription", PrefabDescription);
    writer.WriteUShort("ScenePrefabID", ScenePrefabID);
}

void ObjectDataSerialized::WriteColliders(JSON_Writer& writer) const {
    writer.BeginArray("colliders");
    for (const SerializedCollider& c : Colliders)
        c.Write(writer);
    writer.EndArray();
}

void ObjectDataSerialized::WriteStates(JSON_Writer& writer) const {
    writer.BeginArray("states");
    for (const SerializedStates& s : States)
        s.Write(writer);
    writer.EndArray();
}

void ObjectDataSerialized::WriteAnimations(JSON_Writer& writer) const {
    writer.BeginArray("animations");
    for (const std::string& a : Animations)
        writer.WriteString(a);
    writer.EndArray();
}

// Reads the library form written by Write. Unlike Deserialize it returns nothing, so a failure
// shows up only as an exception, with the sections before it already replaced.
void ObjectDataSerialized::Parse(const core::Json& map) {
    ParseCommon(map);
    ParseColliders(map);
    ParseStates(map);
    ParseAnimations(map);
}

// Ids and category are narrowed to 16 and 8 bits, as in Deserialize.
void ObjectDataSerialized::ParseCommon(const core::Json& map) {
    PrefabID = static_cast<uint16_t>(DictionaryExtension::GetUInt(map, "PrefabID"));
    ObjectCategoryID = static_cast<uint8_t>(DictionaryExtension::GetUInt(map, "ObjectCategoryID"));
    RegularUpdated = DictionaryExtension::GetInt(map, "RegularUpdated") != 0;
    PrefabDescription = DictionaryExtension::GetString(map, "PrefabDescription");
    ScenePrefabID = static_cast<uint16_t>(DictionaryExtension::GetUInt(map, "ScenePrefabID"));
}

void ObjectDataSerialized::ParseColliders(const core::Json& map) {
    Colliders.clear();
    for (const core::Json& c : map.Get("colliders").Items()) {
        SerializedCollider collider;
        collider.Parse(c);
        Colliders.push_back(std::move(collider));
    }
}

// Each state is parsed into a fresh object and added only once complete, so a throw leaves no
// half-read state in the list.
void ObjectDataSerialized::ParseStates(const core::Json& map) {
    States.clear();
    for (const core::Json& s : map.Get("states").Items()) {
        SerializedStates state;
        state.Parse(s);
        States.push_back(std::move(state));
    }
}

// "animations" must be present, even if empty, and each element must be text; otherwise this
// throws after the old list has been cleared.
void ObjectDataSerialized::ParseAnimations(const core::Json& map) {
    Animations.clear();
    for (const core::Json& a : Read::Required(map, "animations").Items())
        Animations.push_back(Read::Text(a, "animations"));
}

} // namespace Tarvok::Core::Baking
