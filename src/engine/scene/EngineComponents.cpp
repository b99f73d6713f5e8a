/*
 * Ties the field names used in templates to the members of the engine's components. Each Register
 * call stores a function that runs later, when a component of that type is read from a template;
 * it copies the fields it finds and leaves the component's own defaults for the rest. Values whose
 * form in the data differs from the member, such as colours, masks, ranges and curves, pass
 * through a local variable or a small helper first. Mistakes in the data are reported through the
 * reader, and reading goes on after them.
 */
#include "engine/scene/EngineComponents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Template.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

namespace engine {
namespace {

// Matches a text field against a short list of names. A missing key leaves the value alone, and so
// does an unknown text, which is also reported; the default therefore has to be set before the
// call.
template <class E>
void ReadEnum(FieldReader& f, std::string_view key, E& value,
              std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!f.Read(key, text)) return;
    for (const auto& [name, e] : names)
        if (text == name) {
            value = e;
            return;
        }
    f.Error(key, "unknown value '" + text + "'");
}

void RegisterRendering() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter", [](MeshFilter& c, FieldReader& f) {
        core::Ref<Mesh> mesh;
        if (f.Read("mesh", mesh)) c.SetSharedMesh(mesh);
        // A flat quad made here: sprites and shots need no baked model.
        f.ReadObject("quad", [&](FieldReader& q) {
            // Size and colour are both optional: an empty quad object gives a white square of size
            // 1 by 1. The quad is read after the mesh field, so it replaces a mesh named beside
            // it.
            core::Vec2 size(1.0f);
            q.Read("size", size);
            core::Color tint;
            Color color(1.0f);
            if (q.Read("color", tint)) color = tint.ToVec4();
            c.SetSharedMesh(core::Make<Mesh>(GroundQuadData(size, ToColor32(color)), "quad"));
        });
    });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& c, FieldReader& f) {
        std::vector<core::Ref<Material>> materials;
        if (f.Read("materials", materials)) {
            c.SetSharedMaterials(std::move(materials));
            // With materials given, the default lookup below is never queued.
            return;
        }
        // Without materials each sub-mesh takes the shared default of its kind; the
        // filter beside the renderer is attached only once the tree is read.
        f.AfterTree([renderer = &c](SceneObject&) {
            // Runs after the whole tree is read, so the order of the two components in the
            // template does not matter. Without a filter or a mesh the renderer's materials stay
            // as they are.
            const MeshFilter* filter = renderer->Owner().GetComponent<MeshFilter>();
            const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
            if (!mesh) return;
            const std::vector<std::string>& kinds = mesh->MaterialKinds();
            std::vector<core::Ref<Material>> defaults;
            // Makes one material per sub-mesh even when the mesh names fewer kinds. With three
            // sub-meshes and one kind, the first takes that kind's default and the other two take
            // the lit one.
            for (size_t i = 0; i < static_cast<size_t>(mesh->SubMeshCount()); ++i)
                defaults.push_back(DefaultMaterials::For(i < kinds.size() ? kinds[i] : "lit"));
            renderer->SetSharedMaterials(std::move(defaults));
        });
    });
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, FieldReader& f) {
        f.Read("orthographic", c.orthographic);
        f.Read("fov", c.fieldOfView);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("near", c.nearPlane);
        f.Read("far", c.farPlane);
        // Masks are written as signed integers, and the cast keeps their bits: -1 becomes
        // 0xFFFFFFFF, which sets all 32 of them.
        int mask = 0;
        if (f.Read("mask", mask)) c.cullingMask = static_cast<uint32_t>(mask);
        ReadEnum(
            f, "clear", c.clearFlags,
            {{"color", ClearFlags::Color}, {"depth", ClearFlags::DepthOnly}, {"none", ClearFlags::None}});
        core::Color color;
        if (f.Read("clearColor", color)) c.clearColor = color.ToVec4();
        f.Read("viewport", c.viewport);
        f.Read("depth", c.depth);
    });
    ComponentRegistry::Register<Light>("Light", [](Light& c, FieldReader& f) {
        ReadEnum(f, "kind", c.kind,
                 {{"key", Light::Kind::Key}, {"rim", Light::Kind::Rim}, {"ambient", Light::Kind::Ambient}});
        // One local serves both colours. Each is copied only after its own read succeeds, so a
        // light with a colour but no ground colour keeps its default ground.
        core::Color color;
        if (f.Read("color", color)) c.color = color.ToVec4();
        if (f.Read("ground", color)) c.groundColor = color.ToVec4();
        f.Read("intensity", c.intensity);
    });
}

void RegisterAnimation() {
    ComponentRegistry::Register<ClipPlayer>("ClipPlayer", [](ClipPlayer& c, FieldReader& f) {
        f.Read("clip", c.clip);
        f.Read("playOnShow", c.playOnShow);
        f.Read("speed", c.speed);
        // Goes through a local so that looping is assigned only when the template has the field;
        // the initial false is never passed on.
        bool loop = false;
        if (f.Read("loop", loop)) c.looping = loop;
    });
    ComponentRegistry::Register<StateAnimator>("StateAnimator", [](StateAnimator& c, FieldReader& f) {
        f.ReadEach("states", [&](FieldReader& s) {
            StateAnimator::State state;
            // The error does not stop the reading: the rest of the state is still read and the
            // state is added, so one load can report several mistakes.
            if (!s.Read("name", state.name)) s.Error("name", "a state has a name");
            s.Read("clip", state.clip);
            s.Read("speed", state.speed);
            c.states.push_back(std::move(state));
        });
        // Transitions refer to states by name, as text. Nothing here compares those names with the
        // states read above, so the two lists may be written in either order.
        f.ReadEach("transitions", [&](FieldReader& t) {
            StateAnimator::Transition transition;
            t.Read("from", transition.from);
            if (!t.Read("to", transition.to)) t.Error("to", "a transition has a target state");
            t.Read("parameter", transition.parameter);
            t.Read("value", transition.value);
            c.transitions.push_back(std::move(transition));
        });
        f.Read("default", c.defaultState);
        f.Read("speed", c.speed);
    });
}

// A range is one number or [min, max].
void ReadRange(FieldReader& f, std::string_view key, FloatRange& range) {
    // Uses the raw value because two forms are allowed, while a typed read would report one of
    // them as an error.
    const core::Json* raw = f.Raw(key);
    if (!raw) return;
    if (raw->IsNumber()) {
        // A single number fixes both ends: 2 gives the range 2 to 2.
        range.min = range.max = raw->AsFloat();
    } else if (raw->IsArray() && raw->Size() == 2 && raw->At(0).IsNumber() && raw->At(1).IsNumber()) {
        range = {raw->At(0).AsFloat(), raw->At(1).AsFloat()};
    } else {
        // The range keeps its earlier value here.
        f.Error(key, "expected a number or [min, max]");
    }
}

// Reads a curve from a list of pairs, each a key's position and its value: [[0, 1], [1, 0]] falls
// from 1 to 0. The old keys are cleared only once the list has been read, so a missing or
// malformed field keeps the default curve, while an empty list leaves a curve with no keys.
void ReadCurve(FieldReader& f, std::string_view key, core::AnimationCurve& curve) {
    std::vector<core::Vec2> keys;
    if (!f.Read(key, keys)) return;
    curve.Clear();
    for (const core::Vec2& k : keys)
        curve.AddKey(k.x, k.y);
}

void RegisterParticles() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& c, FieldReader& f) {
        f.Read("duration", c.durationSeconds);
        f.Read("loop", c.looping);
        f.Read("playOnShow", c.playOnShow);
        ReadRange(f, "lifetime", c.startLifetime);
        ReadRange(f, "speed", c.startSpeed);
        ReadRange(f, "size", c.startSize);
        core::Color color;
        // The first colour sets both ends and the second then replaces only the B end, so the
        // order of these two reads matters. With color alone, both ends are equal; read the other
        // way round, color would overwrite color2.
        if (f.Read("color", color)) c.startColorA = c.startColorB = color.ToVec4();
        if (f.Read("color2", color)) c.startColorB = color.ToVec4();
        f.Read("gravity", c.gravityModifier);
        f.Read("simulationSpeed", c.simulationSpeed);
        f.Read("worldSpace", c.worldSpace);
        f.Read("maxParticles", c.maxParticles);
        f.Read("rate", c.ratePerSecond);
        // Bursts are added to those the component already has, not put in their place. The same
        // holds for the colour keys further down.
        f.ReadEach("bursts", [&](FieldReader& b) {
            ParticleSystem::Burst burst;
            b.Read("time", burst.timeSeconds);
            b.Read("count", burst.count);
            c.bursts.push_back(burst);
        });
        f.ReadObject("shape", [&](FieldReader& s) {
            // The fields of the shape do not depend on its kind: a radius or a box size is stored
            // whichever kind is chosen.
            ReadEnum(s, "kind", c.shape.kind,
                     {{"point", ParticleShape::Kind::Point},
                      {"sphere", ParticleShape::Kind::Sphere},
                      {"cone", ParticleShape::Kind::Cone},
                      {"box", ParticleShape::Kind::Box},
                      {"mesh", ParticleShape::Kind::MeshSurface}});
            s.Read("radius", c.shape.radius);
            s.Read("angle", c.shape.angleDegrees);
            s.Read("box", c.shape.boxSize);
            s.Read("scale", c.shape.scale);
            // Emission picks a triangle of it for every particle.
            if (s.Read("mesh", c.shape.mesh) && c.shape.mesh) c.shape.mesh->SetReadable(true);
        });
        ReadCurve(f, "sizeOverLife", c.sizeOverLifetime);
        f.ReadEach("colorOverLife", [&](FieldReader& k) {
            ColorGradient::Key key;
            k.Read("time", key.time);
            // Starts from white for each key, so a key without a colour is white and does not take
            // over the colour of the key before it.
            core::Color color = core::Color::White();
            k.Read("color", color);
            key.color = color.ToVec4();
            c.colorOverLifetime.keys.push_back(key);
        });
        f.Read("drag", c.drag);
        f.Read("noise", c.noiseStrength);
        f.Read("noiseFrequency", c.noiseFrequency);
        // Read as a signed integer and cast, so a negative seed wraps round: -1 becomes
        // 4294967295. Without the field the component's own seed stays, not the 1 written here.
        int seed = 1;
        if (f.Read("seed", seed)) c.seed = static_cast<uint32_t>(seed);
        // Its triangles are copied for every live particle, every frame.
        if (f.Read("renderMesh", c.renderMesh) && c.renderMesh) c.renderMesh->SetReadable(true);
        std::vector<core::Ref<Material>> materials;
        if (f.Read("materials", materials)) c.SetSharedMaterials(std::move(materials));
        // Glows add light; smoke and dust cover what lies behind them.
        std::string blend;
        if (f.Read("blend", blend)) {
            if (blend != "alpha" && blend != "additive")
                f.Error("blend", "unknown value '" + blend + "' (alpha or additive)");
            // True for alpha alone. An unknown text has been reported by now and leaves the system
            // additive.
            c.blended = blend == "alpha";
        }
    });
}

void RegisterLines() {
    ComponentRegistry::Register<LineRenderer>("LineRenderer", [](LineRenderer& c, FieldReader& f) {
        std::vector<core::Vec3> points;
        // The points are handed over as a whole list, so a line without the field keeps the
        // positions it had.
        if (f.Read("points", points)) c.SetPositions(points);
        core::Color color;
        if (f.Read("startColor", color)) c.startColor = color.ToVec4();
        if (f.Read("endColor", color)) c.endColor = color.ToVec4();
        f.Read("startWidth", c.startWidth);
        f.Read("endWidth", c.endWidth);
        f.Read("worldSpace", c.worldSpace);
        std::vector<core::Ref<Material>> materials;
        if (f.Read("materials", materials)) c.SetSharedMaterials(std::move(materials));
    });
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& c, FieldReader& f) {
        // A negative time keeps every point.
        if (f.Read("time", c.timeSeconds) && c.timeSeconds < 0.0f) c.timeSeconds = TrailRenderer::kForever;
        f.Read("emitting", c.emitting);
        f.Read("minVertexDistance", c.minVertexDistance);
        f.Read("width", c.widthMultiplier);
        ReadCurve(f, "widthCurve", c.widthCurve);
        core::Color color;
        if (f.Read("startColor", color)) c.startColor = color.ToVec4();
        if (f.Read("endColor", color)) c.endColor = color.ToVec4();
        std::vector<core::Ref<Material>> materials;
        if (f.Read("materials", materials)) c.SetSharedMaterials(std::move(materials));
    });
}

void RegisterAudio() {
    // Templates write AudioSource, not the class name, and ComponentRegistry::NameOf gives back
    // the same text. Most fields go to the settings; playOnStart belongs to the component itself.
    ComponentRegistry::Register<SceneAudioSource>("AudioSource", [](SceneAudioSource& c, FieldReader& f) {
        f.Read("clip", c.settings.clip);
        f.Read("volume", c.settings.volume);
        f.Read("pitch", c.settings.pitch);
        f.Read("loop", c.settings.loop);
        f.Read("priority", c.settings.priority);
        f.Read("spatialBlend", c.settings.spatialBlend);
        f.Read("playOnStart", c.playOnStart);
    });
}

} // namespace

// The order of these calls is free, since the tables are consulted only when a template is read.
// Calling it again replaces each entry with an equal one. An asset type left out of the list
// cannot be loaded by path from a field table; the reader then reports that the field has no asset
// loader.
void RegisterEngineComponents() {
    FieldReader::RegisterAssetType<Template>();
    FieldReader::RegisterAssetType<AnimationClip>();
    FieldReader::RegisterAssetType<Mesh>();
    FieldReader::RegisterAssetType<Material>();
    FieldReader::RegisterAssetType<Texture>();
    FieldReader::RegisterAssetType<AudioClip>();
    RegisterLines();
    RegisterRendering();
    RegisterAnimation();
    RegisterParticles();
    RegisterAudio();
}

} // namespace engine
