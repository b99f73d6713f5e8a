/*
 * Composes a small scene template for a level out of the models of its ground and its enemies. The
 * level's run is first reduced to a list of distinct enemy ids in order of distance, those without
 * a model are dropped, and the rest are reordered so that the position in the list decides the
 * slot each one takes. The objects are then built as JSON and written out as text. Nothing is kept
 * between calls, and a level that cannot fill the scene fails with an error at its place in the
 * source.
 */
#include "baker/map/LevelPreviews.h"

#include "baker/framework/BakeError.h"
#include "core/json/JsonWriter.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace bake::map {

namespace {

// The three places of the diorama, as the hand-made previews have them: the lead craft
// in front, a flier high on the left, a ground unit low on the right.
struct Slot {
    // Position, turn about the y axis and uniform scale, written to the object's "pos", "rot" and
    // "scale".
    float pos[3];
    float yaw;
    float scale;
};
// The order matters: the entry at index i holds the i-th member of the cast, so MakePreview sorts
// the cast to match lead, high, low.
constexpr Slot kSlots[] = {{{0, 4, 4}, 200, 0.9f}, {{-11, 9, -8}, 225, 0.8f}, {{11, 2, -9}, 250, 0.8f}};
// A boss fills the frame at half the size of a plane.
constexpr float kBossScale = 0.45f;

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool IsEnemy(const std::string& id) { return id.rfind("enemy.", 0) == 0; }
bool IsBoss(const std::string& id) { return id.rfind("enemy.boss.", 0) == 0; }
// Whatever is not listed here counts as a flier, a boss included, since its id starts with
// "enemy.boss.".
bool OnGround(const std::string& id) {
    for (const char* kind : {"enemy.ground.", "enemy.sea.", "enemy.train."})
        if (id.rfind(kind, 0) == 0) return true;
    return false;
}

core::Json Numbers(std::initializer_list<float> values) {
    core::Json v = core::Json::NewArray(values.size());
    for (float f : values)
        v.Push(f);
    return v;
}

// The result has no place yet; the caller adds "pos" and, for craft, "rot" and "scale".
core::Json ModelObject(const std::string& name, const std::string& mesh) {
    core::Json object = core::Json::NewObject();
    object.Set("name", "0#" + name);
    core::Json components = core::Json::NewArray(2);
    core::Json filter = core::Json::NewObject();
    filter.Set("type", "MeshFilter");
    filter.Set("mesh", "models/" + mesh);
    components.Push(std::move(filter));
    core::Json renderer = core::Json::NewObject();
    renderer.Set("type", "MeshRenderer");
    components.Push(std::move(renderer));
    object.Set("components", std::move(components));
    return object;
}

// The enemies the level sends, each once, in the order of the run.
std::vector<std::string> EnemiesInOrder(const Json& source) {
    const Json* waves = source.Find("waves");
    const Json* run = source.Find("run");
    std::vector<std::pair<double, std::string>> sent;
    if (run && run->IsArray())
        for (const Json& entry : run->Items()) {
            const Json* at = entry.Find("at");
            // An entry without a numeric "at" counts as distance 0 and so sorts to the front of
            // the run.
            const double when = at && at->IsNumber() ? at->Number() : 0.0;
            if (const Json* entity = entry.Find("entity"); entity && entity->IsString())
                sent.emplace_back(when, entity->String());
            else if (const Json* wave = entry.Find("wave"); wave && wave->IsString() && waves)
                if (const Json* w = waves->Find(wave->String()))
                    if (const Json* e = w->Find("entity"); e && e->IsString())
                        sent.emplace_back(when, e->String());
        }
    // The sort has to be stable so that entries at the same distance stay in the order the source
    // lists them, which keeps the choice of lead repeatable.
    std::stable_sort(sent.begin(), sent.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    // Only the first sighting of an id is kept. Entries at 300 for enemy.a, 100 for enemy.b and
    // 200 for enemy.a give enemy.b, then enemy.a.
    for (const auto& [when, id] : sent)
        if (IsEnemy(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

} // namespace

std::string HandMadePreview(const std::string& level) {
    return fmt::format("{}/{}/{}.json", kPreviewFolder, level, level);
}

std::string PreviewOutput(const std::string& level) {
    return fmt::format("RenderScopes/LevelPreview/{}/{}.template", level, level);
}

std::string MakePreview(const std::string& level, const Json& source, const entities::ContentIndex& index) {
    const Json* head = source.IsObject() ? source.Find("head") : nullptr;
    const Json* scene = head ? head->Find("scene") : nullptr;
    if (!scene) source.Fail("a level names its scene in \"head\"");
    const std::string ground = "preview.ground." + scene->String();
    if (!index.models.count(ground))
        scene->Fail(
            fmt::format("level '{}' has no preview: no hand-made '{}' and no model '{}' for its scene", level,
                        HandMadePreview(level), ground));

    std::vector<std::string> cast;
    // An enemy without a model is passed over, so the lead may be a later enemy than the first one
    // sent.
    for (const std::string& id : EnemiesInOrder(source))
        if (index.models.count(id)) cast.push_back(id);
    if (cast.empty())
        source.Fail(fmt::format("level '{}' has no preview: no hand-made '{}' and no enemy with a model",
                                level, HandMadePreview(level)));
    const auto boss = std::find_if(cast.begin(), cast.end(), IsBoss);
    // Rotating instead of swapping keeps the others in run order: a, b, boss, c becomes boss, a,
    // b, c.
    if (boss != cast.end()) std::rotate(cast.begin(), boss, boss + 1);
    // Behind the lead, a flier takes the high place and a ground unit the low one.
    if (cast.size() > 2) {
        // The search starts behind the lead, which must stay first. The size check above also
        // keeps begin() + 2 within the list.
        const auto flier =
            std::find_if(cast.begin() + 1, cast.end(), [](const std::string& id) { return !OnGround(id); });
        if (flier != cast.end()) std::rotate(cast.begin() + 1, flier, flier + 1);
        // Starts at index 2 so the flier just placed is not moved. A cast of lead, g1, g2, f1
        // becomes lead, f1, g1, g2. When one kind is missing, the run order stands and the next of
        // the other kind fills the slot.
        const auto ground = std::find_if(cast.begin() + 2, cast.end(), OnGround);
        if (ground != cast.end()) std::rotate(cast.begin() + 2, ground, ground + 1);
    }

    core::Json root = core::Json::NewObject();
    root.Set("name", level);
    core::Json children = core::Json::NewArray();
    core::Json floor = ModelObject("ground", ground);
    floor.Set("pos", Numbers({0, -1, 0}));
    children.Push(std::move(floor));
    // A longer cast is cut off after the last slot, and a shorter one leaves slots empty.
    for (size_t i = 0; i < cast.size() && i < std::size(kSlots); ++i) {
        const Slot& slot = kSlots[i];
        core::Json craft = ModelObject(cast[i], cast[i]);
        craft.Set("pos", Numbers({slot.pos[0], slot.pos[1], slot.pos[2]}));
        craft.Set("rot", Numbers({0, slot.yaw, 0}));
        // Only a boss in front gets the boss scale; a second boss behind it takes its slot's own
        // scale.
        craft.Set("scale", i == 0 && IsBoss(cast[i]) ? kBossScale : slot.scale);
        children.Push(std::move(craft));
    }
    root.Set("children", std::move(children));
    return core::WriteJson(root);
}

} // namespace bake::map
