/*
 * Builds an animation clip from JSON text in one pass. The top-level reader takes the length and
 * loop flag, then hands each track to a helper that checks its keys and turns them into one curve
 * per value. Problems gather in a shared context instead of stopping the read, so one load can
 * report several of them; the clip is returned only if that list stays empty.
 */
#include "engine/animation/ClipLoader.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/scene/FieldReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// Ties a property's name in the file to its enum value and to the count of numbers that follow the
// time in each key, which is also the track's number of curves.
struct PropertyName {
    const char* name;
    AnimationClip::Property property;
    size_t values;
};

constexpr PropertyName kProperties[] = {
    {"position", AnimationClip::Property::Position, 3},
    {"rotation", AnimationClip::Property::Rotation, 3},
    {"scale", AnimationClip::Property::Scale, 3},
    {"active", AnimationClip::Property::Active, 1},
    {"color", AnimationClip::Property::MaterialColor, 4},
    {"float", AnimationClip::Property::MaterialFloat, 1},
};

// Keys joined by straight lines: each segment's slope is both its ends' tangent.
core::AnimationCurve Linear(const std::vector<std::pair<float, float>>& points) {
    std::vector<core::CurveKey> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        // The outer sides of the first and last keys keep a zero tangent, as no segment lies
        // there.
        core::CurveKey k{points[i].first, points[i].second, 0.0f, 0.0f};
        if (i > 0) {
            const float dt = points[i].first - points[i - 1].first;
            // From (0, 0) to (0.6, -110) the slope is about -183.3 per second, stored here and as
            // the earlier key's out tangent. Two keys at the same time get zero instead of a
            // division by zero.
            k.inTangent = dt > 0.0f ? (points[i].second - points[i - 1].second) / dt : 0.0f;
        }
        if (i + 1 < points.size()) {
            const float dt = points[i + 1].first - points[i].first;
            k.outTangent = dt > 0.0f ? (points[i + 1].second - points[i].second) / dt : 0.0f;
        }
        keys.push_back(k);
    }
    return core::AnimationCurve(std::move(keys));
}

// Adds a track to the clip only after every check has passed; each early return records an error
// first, which later makes the whole load fail.
void ReadTrack(FieldReader& f, AnimationClip& clip) {
    AnimationClip::Track track;
    const core::Json* keys = f.Raw("keys");
    f.Read("path", track.path);
    std::string property = "position";
    f.Read("property", property);
    const PropertyName* kind = nullptr;
    for (const PropertyName& p : kProperties)
        if (property == p.name) kind = &p;
    if (!kind) {
        f.Error("property", fmt::format("unknown property '{}'", property));
        return;
    }
    track.property = kind->property;
    const bool material = kind->property == AnimationClip::Property::MaterialColor ||
                          kind->property == AnimationClip::Property::MaterialFloat;
    if (material && !f.Read("material", track.materialProperty)) {
        f.Error("material", "a material track names its property");
        return;
    }
    // One list of (time, value) points for each number in a key.
    std::vector<std::vector<std::pair<float, float>>> channels(kind->values);
    if (!keys || !keys->IsArray() || keys->Empty()) {
        f.Error("keys", "expected an array of keys");
        return;
    }
    for (size_t i = 0; i < keys->Size(); ++i) {
        const core::Json& key = keys->At(i);
        // A rotation key needs four entries, the time and three angles. The count is checked
        // before the entries are read as numbers.
        bool numbers = key.IsArray() && key.Size() == kind->values + 1;
        for (size_t j = 0; numbers && j < key.Size(); ++j)
            numbers = key.At(j).IsNumber();
        if (!numbers) {
            f.Error(fmt::format("keys[{}]", i),
                    fmt::format("expected the time and {} numbers", kind->values));
            return;
        }
        // Splits the key by channel: [0.6, -110, 0, 0] adds (0.6, -110) to the first list and
        // (0.6, 0) to the other two.
        for (size_t c = 0; c < kind->values; ++c)
            channels[c].emplace_back(key.At(0).AsFloat(), key.At(c + 1).AsFloat());
    }
    for (auto& points : channels) {
        // Keys may stand in any order in the file, but the slopes need neighbours in time. The
        // stable sort keeps keys of equal time in file order.
        std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
        track.curves.push_back(Linear(points));
    }
    clip.tracks.push_back(std::move(track));
}

} // namespace

core::Ref<AnimationClip> ClipLoader::LoadText(std::string_view text, std::string_view fileName) {
    core::JsonError error;
    core::Json json = core::ParseJson(text, &error);
    if (error.Failed()) {
        core::Log::Error("{}: {}", fileName, error.Text());
        return {};
    }
    // Collects the errors of all the readers below, along with the file name they are reported
    // under.
    TemplateReadContext context;
    context.fileName = std::string(fileName);
    core::Ref<AnimationClip> clip = core::Make<AnimationClip>();
    if (!json.IsObject()) {
        context.Error("$", fmt::format("expected an object, found {}", json.KindName()));
    } else {
        FieldReader f(json, "$", context);
        f.Read("length", clip->lengthSeconds);
        f.Read("loop", clip->looping);
        f.ReadEach("tracks", [&](FieldReader& track) { ReadTrack(track, *clip); });
        f.ReadEach("events", [&](FieldReader& e) {
            AnimationClip::Event event;
            e.Read("time", event.timeSeconds);
            if (!e.Read("function", event.function)) e.Error("function", "an event names its function");
            e.Read("argument", event.argument);
            clip->events.push_back(std::move(event));
        });
        f.ReportUnknown();
        // Clips promise events sorted by time; those at the same time stay in the order written.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](auto& a, auto& b) { return a.timeSeconds < b.timeSeconds; });
    }
    for (const std::string& e : context.errors)
        core::Log::Error(e);
    // Checked after logging, so the log holds each recorded error before the half-read clip is
    // dropped.
    if (!context.errors.empty()) return {};
    clip->SetPath(std::string(fileName));
    return clip;
}

void ClipLoader::RegisterWith(Resources& resources) {
    resources.RegisterLoader<AnimationClip>({"clip"},
                                            [](AssetFile& file) { return LoadText(file.Text(), file.path); });
}

} // namespace engine
