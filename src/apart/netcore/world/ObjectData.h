#pragma once
// The baked description of one object template (category, collider shapes, states
// with their activities, clip names) in its two text forms: the object data file's
// entry, and the item of the object library document.
#include "apart/netcore/world/Collider.h"
#include "core/json/Json.h"
#include "core/math/AnimationCurve.h"
#include "framework/json/JSON_Writer.h"
#include "framework/math/Hermite.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Core::Baking {

using Battle::E2DColliderType;
using Nimbra::DataProcess::JSON_Writer;

struct ScaledCurve {
    float scale = 1;
    core::AnimationCurve curve = core::AnimationCurve::Linear(0, 0, 1, 1);

    void Write(JSON_Writer& writer, const std::string* name) const;
    void Parse(const core::Json& map);
};

struct SerializedCollider {
    E2DColliderType ShapeType = E2DColliderType::e2ct_point;
    std::vector<core::Vec2> Shape;
    core::Vec2 Center{0};
    float Radius = 0;

    void Write(JSON_Writer& writer) const;
    void Parse(const core::Json& map);
};

struct SerializedActivity {
    std::string Animation;
    bool Looped = false;
    float Duration = 0;
    // None in the library item, which carries no spline.
    std::optional<Nimbra::Common::HermiteSpline> Traectory;
    ScaledCurve Path;

    void Write(JSON_Writer& writer) const;
    void Parse(const core::Json& map);
};

struct SerializedStates {
    std::string StateName;
    int StateID = 0;
    bool Looped = false;
    float Speed = 0;
    float AngleSpeed = 0;
    core::Vec3 Direction{0};
    std::vector<SerializedActivity> Activities;

    void Write(JSON_Writer& writer) const;
    void Parse(const core::Json& map);
};

class ObjectDataSerialized {
public:
    // The object data file's entry; false for none or an empty map. Missing required
    // keys and values of the wrong kind throw std::invalid_argument naming the key.
    bool Deserialize(const core::Json& map);
    bool Deserialize(std::string_view input);

    // The library item: a named map, or an anonymous one without a name.
    void Write(JSON_Writer& writer, const std::string* name) const;
    // The object data file's entry, which Deserialize reads back. An activity without
    // its spline writes the spline of its scaled path.
    core::Json ToDataEntry() const;
    void Parse(const core::Json& map);

private:
    void WriteCommon(JSON_Writer& writer) const;
    void WriteColliders(JSON_Writer& writer) const;
    void WriteStates(JSON_Writer& writer) const;
    void WriteAnimations(JSON_Writer& writer) const;
    void ParseCommon(const core::Json& map);
    void ParseColliders(const core::Json& map);
    void ParseStates(const core::Json& map);
    void ParseAnimations(const core::Json& map);

public:
    uint16_t PrefabID = 0;
    std::string PrefabDescription;
    uint8_t ObjectCategoryID = 0;
    bool RegularUpdated = false;
    uint16_t ScenePrefabID = 0;
    std::vector<SerializedCollider> Colliders;
    std::vector<std::string> Animations;
    std::vector<SerializedStates> States;
};

// Readers of the object data file's loose values: numbers may be numeric text and
// booleans numbers or text. Missing required keys throw std::invalid_argument.
namespace Read {
const core::Json& Required(const core::Json& map, std::string_view key);
float Number(const core::Json& value, std::string_view key);
int64_t Integer(const core::Json& value, std::string_view key);
bool Boolean(const core::Json& value, std::string_view key);
std::string Text(const core::Json& value, std::string_view key);
// "(x, y, z)" text; a value that is no text throws.
core::Vec3 Vector3(const core::Json& value, std::string_view key);
core::Vec2 Vector2(const core::Json& value, std::string_view key);
} // namespace Read

} // namespace Tarvok::Core::Baking
