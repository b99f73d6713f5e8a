/*
 * Expands a short level description into the full level record, with one entity for each
 * placement. Expander's constructor checks the head and rewards and keeps the formations and waves
 * by name; Generate then turns each run entry into entities, sorts them by z and joins the parts.
 * Settings pass through a Placement that is filled in layers, so the order of its reads decides
 * which value wins. Checking goes through JsonFields, where a known field must be read before
 * Finish even when its value is not needed.
 */
#include "baker/levels/LevelGenerator.h"

#include "baker/entities/BoosterCheck.h"
#include "baker/entities/CoreJson.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/JsonFields.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace bake::levels {

namespace {

// The y of an entity when no layer gives a "height".
constexpr double kBattlePlaneHeight = 100.0;
// Finishes compares this with "_type", and the number below with "bid".
constexpr int kCompleteLevelOperation = 203;
constexpr int kCompleteLevelCommand = 3;
// The win reward lists by difficulty, and the random pools, that the battle reads.
constexpr const char* kWinRewardTiers[] = {"easy", "medium", "hard", "nmare"};
constexpr const char* kRandomPools[] = {"t1", "t2", "t3", "t4"};
// The reward kinds the profile makes from a level's record (resource, crate, booster),
// and the record's other members, all whole numbers.
constexpr int kRewardTypes[] = {1, 6, 8};
constexpr const char* kRewardNumbers[] = {"uid",  "rarity", "min", "max", "resource",
                                          "itid", "tier",   "cnt", "cuid"};

struct Offset {
    double across = 0.0;
    double along = 0.0;
};

// Placement settings; each layer (entity defaults, wave, run entry) overrides the one before.
struct Placement {
    // Empty means that no layer has set the value, which a plain 0 could not tell apart from a
    // chosen 0.
    std::optional<double> x, height, lead, safeDeact;
    std::optional<int> aDeact, lightSourceID;
    std::optional<std::string> rot;
    // These point into the JSON that was read, so it must outlive the Placement. A later layer
    // replaces the whole list; it does not add to the earlier one.
    const Json* modif = nullptr;
    const Json* addComponents = nullptr;

    // A field that is absent leaves the earlier layer's value in place.
    void Read(JsonFields& fields) {
        if (auto* v = fields.Optional("x")) x = v->Number();
        if (auto* v = fields.Optional("height")) height = v->Number();
        if (auto* v = fields.Optional("lead")) lead = v->Number();
        if (auto* v = fields.Optional("safeDeact")) safeDeact = v->Number();
        if (auto* v = fields.Optional("aDeact")) aDeact = v->Integer();
        if (auto* v = fields.Optional("lightSourceID")) lightSourceID = v->Integer();
        if (auto* v = fields.Optional("rot")) {
            VectorArray(*v);
            rot = v->String();
        }
        if (auto* v = fields.Optional("modif")) {
            for (const Json& change : v->Items())
                ReadModification(change);
            modif = v;
        }
        if (auto* v = fields.Optional("addComponents")) {
            for (const Json& added : v->Items()) {
                JsonFields addedFields(added);
                addedFields.Integer("target", 0);
                addedFields.Required("comp").Members();
                addedFields.Finish();
            }
            entities::CheckBoosterTypes(*v);
            addComponents = v;
        }
    }

    // One change of a placed entity's component, as the battle reads it: a value
    // of another kind would be read as nothing and the change silently lost.
    static void ReadModification(const Json& change) {
        JsonFields fields(change);
        fields.Integer("component", 0);
        fields.String("path", "");
        fields.String("value", "");
        if (const Json* link = fields.Optional("link")) {
            JsonFields linkFields(*link);
            linkFields.Integer("iid", 0);
            linkFields.Integer("cid", 0);
            linkFields.Finish();
        }
        fields.Finish();
    }
};

std::vector<Offset> ReadFormation(const Json& list) {
    std::vector<Offset> offsets;
    for (const Json& item : list.Items()) {
        if (!item.IsArray() || item.Items().size() != 2) item.Fail("an offset is [across, along]");
        offsets.push_back({item.Items()[0].Number(), item.Items()[1].Number()});
    }
    if (offsets.empty()) list.Fail("a formation needs at least one place");
    return offsets;
}

// Narrowed to float so that fmt prints the shortest text that gives the same float:
// 0.30000000000000004 becomes "0.3".
std::string Vector(double x, double y, double z) {
    return fmt::format("{};{};{}", static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Holds z as a number beside the finished entity, where the position is only text, so that the
// list can be sorted.
struct Placed {
    double z;
    size_t order;
    core::Json entity;
};

// Works on one level. It holds references and pointers into the source and the inputs, so both
// must outlive it. A second Generate would go on numbering instances where the first stopped.
class Expander {
public:
    Expander(const Json& source, const LevelInputs& inputs)
        : inputs_(inputs) {
        JsonFields fields(source);
        head_ = Head(fields.Required("head"));
        rewards_ = Rewards(fields.Required("Rewards"));
        if (const Json* formations = fields.Optional("formations")) {
            for (const auto& [name, list] : formations->Members())
                formations_[name] = ReadFormation(list);
        }
        if (const Json* waves = fields.Optional("waves")) {
            for (const auto& [name, wave] : waves->Members()) {
                CheckWave(wave);
                waves_[name] = &wave;
            }
        }
        run_ = &fields.Required("run");
        // Must come after the last read, or it would reject fields still to be asked for.
        fields.Finish();
    }

    core::Json Generate() {
        std::vector<Placed> placed;
        // Raised by Expand when a placed entity's source can end the level; a wave that is defined
        // but not placed does not count.
        bool finishes = false;
        for (const Json& entry : run_->Items())
            Expand(entry, placed, finishes);
        if (!finishes)
            run_->Fail("nothing in the run ends the level (a finish line or a boss that completes it)");
        // Entities were numbered in run order before this, so iid need not follow z. The stable
        // sort keeps entities with equal z in run order.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.z < b.z; });
        core::Json list = core::Json::NewArray(placed.size());
        for (Placed& p : placed)
            list.Push(p.entity);
        core::Json level = core::Json::NewObject();
        level.Set("head", head_);
        level.Set("Rewards", rewards_);
        level.Set("entities", list);
        return level;
    }

private:
    // Copies the whole head and fills in what is missing in the copy, then reads the source's
    // values just to check their kinds.
    core::Json Head(const Json& head) {
        JsonFields fields(head);
        const Json& scene = fields.Required("scene");
        if (!inputs_.scenes.count(scene.String())) scene.Fail("no level scene '" + scene.String() + "'");
        core::Json out = ToCoreJson(head);
        // Left out, these read as 0 and quietly stop the scroll or the coins.
        if (!head.Find("scrollSpeed")) out.Set("scrollSpeed", 1);
        if (!head.Find("starsMultypler")) out.Set("starsMultypler", 1);
        if (!head.Find("difficulties")) {
            core::Json tiers = core::Json::NewArray();
            for (int tier = 1; tier <= 4; ++tier)
                tiers.Push(tier);
            out.Set("difficulties", tiers);
        }
        // The game reads these as numbers; another kind would fail the battle's start.
        fields.Number("scrollSpeed", 1.0);
        fields.Number("starsMultypler", 1.0);
        fields.Integer("startPosition", 0);
        fields.Integer("defaultLight", 0);
        if (const Json* tiers = fields.Optional("difficulties"))
            for (const Json& tier : tiers->Items())
                tier.Integer();
        fields.Finish();
        return out;
    }

    // Returns a copy of the rewards, with an empty "randomData" added when there is none. The
    // tiers and pools are read only to check them, and a misspelled tier or pool name fails in
    // Finish.
    static core::Json Rewards(const Json& rewards) {
        JsonFields fields(rewards);
        JsonFields tiers(fields.Required("winReward"));
        for (const char* tier : kWinRewardTiers)
            if (const Json* list = tiers.Optional(tier)) RewardList(*list);
        tiers.Finish();
        core::Json out = ToCoreJson(rewards);
        if (const Json* pools = fields.Optional("randomData")) {
            JsonFields named(*pools);
            for (const char* name : kRandomPools) {
                const Json* pool = named.Optional(name);
                if (!pool) continue;
                JsonFields poolFields(*pool);
                poolFields.Integer("wht", 0);
                RewardList(poolFields.Required("pool"));
                poolFields.Finish();
            }
            named.Finish();
        } else {
            out.Set("randomData", core::Json::NewObject());
        }
        fields.Finish();
        return out;
    }

    // A reward the battle hands to the profile: a kind it makes and whole numbers.
    static void RewardList(const Json& list) {
        for (const Json& reward : list.Items()) {
            JsonFields fields(reward);
            const Json& type = fields.Required("type");
            if (std::find(std::begin(kRewardTypes), std::end(kRewardTypes), type.Integer()) ==
                std::end(kRewardTypes))
                type.Fail(
                    fmt::format("no reward of type {} (1 resource, 6 crate, 8 booster)", type.Integer()));
            // The values are dropped; reading them checks their kind and marks the keys as known
            // to Finish.
            for (const char* key : kRewardNumbers)
                fields.Integer(key, 0);
            fields.Finish();
        }
    }

    // A wave no run entry uses is still read, so its faults show before it is used.
    static void CheckWave(const Json& wave) {
        // The wave's entity and formation are looked up by name only when a run entry uses it.
        JsonFields fields(wave);
        fields.String("entity");
        fields.String("formation", "");
        Placement().Read(fields);
        fields.Finish();
    }

    // Turns one run entry into repeat times sides times formation places: repeat 3 with mirror and
    // a formation of 5 gives 30 entities. The settings are gathered in full first; the copies
    // share them and differ in position and instance number.
    void Expand(const Json& entry, std::vector<Placed>& placed, bool& finishes) {
        JsonFields fields(entry);
        const double at = fields.Number("at");
        const int repeat = static_cast<int>(fields.Range("repeat", 1, 1, 1000));
        const double every = fields.Number("every", 0.0);
        // Only a written value can be negative, as the fallback is 0, so Required finds the field
        // and the failure points at it.
        if (every < 0.0) fields.Required("every").Fail("a repeat cannot come before the one it repeats");
        const bool mirror = fields.Bool("mirror", false);
        std::string entityId;
        const Json* wave = nullptr;
        const Json* formationName = nullptr;
        if (const Json* name = fields.Optional("wave")) {
            auto it = waves_.find(name->String());
            if (it == waves_.end()) name->Fail("no wave '" + name->String() + "'");
            wave = it->second;
        }
        const Json* entityName = fields.Optional("entity");
        if (!wave && !entityName) entry.Fail("a placement names a \"wave\" or an \"entity\"");
        if (wave && entityName) entityName->Fail("a placement names a wave or an entity, not both");

        Placement layers;
        const Json* idPlace = entityName;
        if (wave) {
            JsonFields waveFields(*wave);
            idPlace = &waveFields.Required("entity");
            // The formation comes from the wave here. One in the run entry itself is never asked
            // for, so Finish below rejects it.
            formationName = waveFields.Optional("formation");
            entityId = idPlace->String();
            // Must precede the wave's read, or the entity's defaults would overwrite the wave's
            // settings.
            ApplyEntityDefaults(entityId, *idPlace, layers, finishes);
            layers.Read(waveFields);
            waveFields.Finish();
        } else {
            entityId = entityName->String();
            ApplyEntityDefaults(entityId, *entityName, layers, finishes);
            formationName = fields.Optional("formation");
        }
        layers.Read(fields);
        fields.Finish();

        // Without a formation, a single zero offset lets the same loop place one entity.
        std::vector<Offset> formation{{0.0, 0.0}};
        if (formationName) {
            auto it = formations_.find(formationName->String());
            if (it == formations_.end())
                formationName->Fail("no formation '" + formationName->String() + "'");
            formation = it->second;
        }
        for (int r = 0; r < repeat; ++r) {
            for (int side = 0; side < (mirror ? 2 : 1); ++side) {
                for (const Offset& offset : formation) {
                    // Mirroring negates the sum of x and across but leaves z alone: x 20 with
                    // across -5 gives 15 and -15.
                    const double sign = side == 0 ? 1.0 : -1.0;
                    const double x = sign * (layers.x.value_or(0.0) + offset.across);
                    // With at 100, every 20 and along 5, the third copy (r = 2) stands at 145.
                    const double z = at + r * every + offset.along;
                    placed.push_back({z, placed.size(), Entity(entry, entityId, layers, x, z)});
                }
            }
        }
    }

    // The where argument is the JSON value that named the entity, so a failure points there. The
    // flag is only ever raised, so one finishing entity in the run is enough.
    void ApplyEntityDefaults(const std::string& id, const Json& where, Placement& layers, bool& finishes) {
        const Json* source = inputs_.entity(id);
        if (!source) where.Fail("no entity '" + id + "'");
        if (CanFinishLevel(*source)) finishes = true;
        if (const Json* place = source->Find("place")) {
            JsonFields fields(*place);
            layers.Read(fields);
            fields.Finish();
        }
    }

    core::Json Entity(const Json& entry, const std::string& id, const Placement& p, double x, double z) {
        // Checked before the number is taken, and numbering starts at 1, so exactly kMaxInstanceId
        // entities fit.
        if (nextInstance_ > kMaxInstanceId)
            entry.Fail(fmt::format("more than {} entities in one level", kMaxInstanceId));
        const int iid = nextInstance_++;
        const double height = p.height.value_or(kBattlePlaneHeight);
        core::Json e = core::Json::NewObject();
        e.Set("object", id);
        e.Set("iid", iid);
        e.Set("uIDobj", iid);
        e.Set("pos", Vector(x, height, z));
        if (p.rot) e.Set("rot", *p.rot);
        e.Set("aAct", 1);
        // Same as pos but moved along z by lead: z 145 with lead -30 gives 115; without a lead the
        // two are equal.
        e.Set("aPoint", Vector(x, height, z + p.lead.value_or(0.0)));
        if (p.aDeact) e.Set("aDeact", *p.aDeact);
        if (p.safeDeact) e.Set("safeDeact", *p.safeDeact);
        if (p.lightSourceID) e.Set("lightSourceID", *p.lightSourceID);
        // Present on each entity, holding an empty "modif" list when no layer gave changes.
        core::Json modif = core::Json::NewObject();
        modif.Set("modif", p.modif ? ToCoreJson(*p.modif) : core::Json::NewArray());
        if (p.addComponents) modif.Set("addComponents", ToCoreJson(*p.addComponents));
        e.Set("modif", modif);
        return e;
    }

    const LevelInputs& inputs_;
    core::Json head_;
    core::Json rewards_;
    std::map<std::string, std::vector<Offset>> formations_;
    std::map<std::string, const Json*> waves_;
    const Json* run_ = nullptr;
    int nextInstance_ = 1;
};

// Searches a value depth first for an object whose "_type" is 203 or whose "bid" is 3, both as
// numbers; the text "203" does not count. Members named "view" are skipped with everything below
// them, so {"view": {"bid": 3}} gives false while {"ops": [{"_type": 203}]} gives true.
bool Finishes(const Json& value) {
    if (value.IsArray()) return std::any_of(value.Items().begin(), value.Items().end(), Finishes);
    if (!value.IsObject()) return false;
    const Json* type = value.Find("_type");
    if (type && type->IsNumber() && type->Number() == kCompleteLevelOperation) return true;
    const Json* command = value.Find("bid");
    if (command && command->IsNumber() && command->Number() == kCompleteLevelCommand) return true;
    for (const auto& [key, member] : value.Members())
        if (key != "view" && Finishes(member)) return true;
    return false;
}

} // namespace

// Searches only the "root" member; a source without one gives false.
bool CanFinishLevel(const Json& entitySource) {
    const Json* root = entitySource.Find("root");
    return root && Finishes(*root);
}

core::Json GenerateLevel(const Json& source, const LevelInputs& inputs) {
    return Expander(source, inputs).Generate();
}

} // namespace bake::levels
