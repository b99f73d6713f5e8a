/*
 * Owns the loaded scenes and drives their components through the stages of a frame. RunFrame fixes
 * the order: clocks and queued loads, starts, fixed steps, the four per-frame stages, delayed
 * destruction, then the release of removed objects. Each stage goes through RunHook, which works
 * from per-hook lists that ListComponents rebuilds only when the tree generation has moved. Those
 * lists hold raw pointers, so removed objects must not be freed in the middle of a frame.
 */
#include "engine/scene/SceneManager.h"

#include "core/Log.h"
#include "core/Statics.h"

#include <memory>

namespace engine {
namespace {

// Starts that enable further objects are followed this many times within one
// flush; what is left starts at the next flush.
constexpr int kMaxStartRounds = 16;
// A long stall runs at most this many fixed steps and drops the rest.
constexpr int kMaxFixedSteps = 5;

// Function-local, so it is ready for whichever caller comes first, even during static
// initialisation.
std::unique_ptr<SceneManager>& Instance() {
    static std::unique_ptr<SceneManager> instance;
    return instance;
}

const core::ResetHook kReset([] {
    if (!Instance()) return;
    HookCalls::SetEnabled(false);
    Instance().reset();
    // The destructor puts back the switch as it found it, which is off here, so the reset has to
    // turn hooks on again itself.
    HookCalls::SetEnabled(true);
    core::ReleaseRemoved();
    core::ReleaseRemoved();
});

template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        core::Log::Exception(e);
    }
}

} // namespace

SceneManager& SceneManager::Get() {
    if (!Instance()) Instance() = std::make_unique<SceneManager>();
    return *Instance();
}

SceneManager::SceneManager()
    : persistent_(core::Make<Scene>("DontDestroyOnLoad", true, 0.0))
    , active_(core::Make<Scene>("Untitled", false, 0.0)) {
    // The persistent scene goes in first and later ones are appended, so scenes_.back() is
    // persistent only when no other scene is left. UnloadScene relies on this.
    scenes_.push_back(persistent_);
    scenes_.push_back(active_);
}

SceneManager::~SceneManager() {
    // At exit other systems may already be gone, so objects go without their hooks.
    const bool hooks = HookCalls::Enabled();
    HookCalls::SetEnabled(false);
    for (const core::Ref<Scene>& scene : scenes_)
        scene->Remove();
    HookCalls::SetEnabled(hooks);
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (scene.IsPersistent() || scene.IsRemoved()) {
        core::Log::Error("Scene '{}' cannot be the active scene", scene.Name());
        return;
    }
    active_ = core::Ref<Scene>(&scene);
}

void SceneManager::RegisterScene(std::string name, Builder build) {
    builders_[std::move(name)] = std::move(build);
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Builds within the call: a Single load made from a hook removes the caller's own scene before
// returning. LoadSceneAsync puts this off to a later BeginFrame.
Scene* SceneManager::LoadScene(std::string_view name, LoadMode mode) { return Build(name, mode); }

void SceneManager::LoadSceneAsync(std::string name, LoadMode mode, Loaded done) {
    loads_.push_back({std::move(name), mode, std::move(done), clock_.frame});
}

Scene* SceneManager::Build(std::string_view name, LoadMode mode) {
    auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        core::Log::Error("No scene named '{}'", name);
        return nullptr;
    }
    core::Ref<Scene> scene = core::Make<Scene>(std::string(name), false, clock_.sinceStartSeconds);
    // The new scene is active before the old ones go, so whatever their hooks create
    // lands in it.
    const core::List<core::Ref<Scene>> previous = scenes_;
    scenes_.push_back(scene);
    TreeChanged();
    active_ = scene;
    if (mode == LoadMode::Single) {
        for (const core::Ref<Scene>& old : previous)
            if (!old->IsPersistent()) UnloadScene(*old);
    }
    // Restarts the time since load in every mode, not just Single. With a load at 12.0 s, a frame
    // at 12.5 s reads 0.5.
    lastLoadSeconds_ = clock_.sinceStartSeconds;
    clock_.sinceSceneLoadSeconds = 0.0;
    // Copied so that a builder which registers its own name again does not replace the function
    // being run.
    Builder build = builder->second;
    // If the builder throws, the scene stays loaded with what was made so far and is still
    // returned.
    Guarded([&] { build(*scene); });
    return scene.Get();
}

void SceneManager::UnloadScene(Scene& scene) {
    if (scene.IsPersistent()) {
        core::Log::Error("The scene of objects kept through loads cannot be unloaded");
        return;
    }
    // Erasing the list entry and replacing active_ may drop the last other references, yet Remove
    // still has to run on the scene.
    core::Ref<Scene> keep(&scene);
    std::erase_if(scenes_, [&](const core::Ref<Scene>& s) { return s.Get() == &scene; });
    TreeChanged();
    if (active_ == keep) {
        // Some ordinary scene is always active: unloading B from [persistent, A, B] falls back to
        // A, while unloading A from [persistent, A] makes and lists an empty "Untitled". This
        // comes before Remove, so objects created by the leaving hooks have a scene to land in.
        active_ = scenes_.back()->IsPersistent()
                      ? core::Make<Scene>("Untitled", false, clock_.sinceStartSeconds)
                      : scenes_.back();
        if (active_ != scenes_.back()) scenes_.push_back(active_);
    }
    scene.Remove();
}

void SceneManager::Destroy(SceneObject& object, float delaySeconds) {
    // A negative delay counts as zero, which makes the object due at the current frame's time.
    destroys_.Add(object, clock_.sinceStartSeconds + std::max(0.0f, delaySeconds));
}

void SceneManager::Destroy(Component& component, float delaySeconds) {
    destroys_.Add(component, clock_.sinceStartSeconds + std::max(0.0f, delaySeconds));
}

void SceneManager::QueueStart(Component& component) {
    // The two flags keep a component from being queued twice or started again.
    if (component.startQueued_ || component.started_) return;
    component.startQueued_ = true;
    starts_.emplace_back(&component);
}

void SceneManager::BeginFrame(const FrameTime& time) {
    clock_.deltaSeconds = time.deltaSeconds;
    clock_.sinceStartSeconds = time.sinceStartSeconds;
    clock_.frame = time.frame;
    fixedStepsWanted_ = time.fixedSteps;
    clock_.sinceSceneLoadSeconds = time.sinceStartSeconds - lastLoadSeconds_;
    std::vector<PendingLoad> ready;
    std::erase_if(loads_, [&](PendingLoad& load) {
        // A load requested during frame 7 is built at the start of frame 8. The clock has already
        // moved on here, so one requested by a builder or callback below waits for the frame
        // after.
        if (load.requestedFrame >= time.frame) return false;
        ready.push_back(std::move(load));
        return true;
    });
    for (PendingLoad& load : ready) {
        Scene* scene = Build(load.name, load.mode);
        if (scene && load.done) Guarded([&] { load.done(*scene); });
    }
}

void SceneManager::RunStarts() {
    for (int round = 0; round < kMaxStartRounds && !starts_.empty(); ++round) {
        std::vector<core::Ref<Component>> batch;
        // Start hooks may queue more components; these land in the emptied starts_ and form the
        // next round.
        batch.swap(starts_);
        for (const core::Ref<Component>& c : batch) {
            // Cleared before the checks, so a component passed over because it is disabled can be
            // queued again later.
            c->startQueued_ = false;
            if (c->started_ || !c->enableCalled_ || !c->IsAlive()) continue;
            // Set before the hook, so a Start that throws is not repeated.
            c->started_ = true;
            HookCalls::Start(*c);
        }
    }
}

void SceneManager::RunFixedSteps() {
    const float frameDelta = clock_.deltaSeconds;
    const float step = clock_.fixedStepSeconds;
    // The runner's count is followed exactly, without the cap and without touching the
    // accumulator; zero runs no step.
    if (fixedStepsWanted_ >= 0) {
        clock_.deltaSeconds = step;
        for (int i = 0; i < fixedStepsWanted_; ++i)
            RunHook(FrameHook::FixedUpdate);
        clock_.deltaSeconds = frameDelta;
        return;
    }
    fixedAccumulatorSeconds_ += frameDelta;
    int steps = 0;
    // With a 0.02 s step, a 0.05 s frame runs two steps and carries about 0.01 s over. A 0.5 s
    // stall runs five, then the sixth pass discards the remaining 0.4 s. A step of zero or less
    // would never drain the accumulator, hence the first test.
    while (step > 0.0f && fixedAccumulatorSeconds_ >= step) {
        if (++steps > kMaxFixedSteps) {
            fixedAccumulatorSeconds_ = 0.0;
            break;
        }
        fixedAccumulatorSeconds_ -= step;
        clock_.deltaSeconds = step;
        RunHook(FrameHook::FixedUpdate);
    }
    // Later stages must see the frame's delta again, not the fixed step.
    clock_.deltaSeconds = frameDelta;
}

void SceneManager::RunUpdates() { RunHook(FrameHook::Update); }
void SceneManager::RunAnimation() { RunHook(FrameHook::Animate); }
void SceneManager::RunLateUpdates() { RunHook(FrameHook::LateUpdate); }
void SceneManager::RunEffects() { RunHook(FrameHook::Simulate); }
void SceneManager::EndFrame() { destroys_.RunDue(clock_.sinceStartSeconds); }

void SceneManager::RunFrame(const FrameTime& time) {
    BeginFrame(time);
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    RunAnimation();
    RunLateUpdates();
    RunEffects();
    EndFrame();
    core::ReleaseRemoved();
}

void SceneManager::ListComponents() {
    if (listedGeneration_ == treeGeneration_) return;
    listedGeneration_ = treeGeneration_;
    for (std::vector<Component*>& list : hooked_)
        list.clear();
    listed_.clear();
    std::vector<SceneObject*> stack;
    for (const core::Ref<Scene>& scene : scenes_) {
        // Pushed in reverse so that the stack pops them in list order. Children go on top of the
        // remaining roots, so a root's whole tree is listed before the next root.
        for (auto root = scene->Roots().rbegin(); root != scene->Roots().rend(); ++root)
            stack.push_back(root->Get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            for (const core::Ref<Component>& c : o->Components()) {
                listed_.push_back(c.Get());
                for (int hook = 0; hook < kHookCount; ++hook)
                    if (c->HookUsed(static_cast<FrameHook>(hook))) hooked_[hook].push_back(c.Get());
            }
            for (auto child = o->Children().rbegin(); child != o->Children().rend(); ++child)
                stack.push_back(child->Get());
        }
    }
}

void SceneManager::RunHook(FrameHook hook) {
    ListComponents();
    // The run keeps to the components listed when it began and to those started and
    // enabled: those a hook moves or adds wait for the next stage, and those it
    // removes are skipped, as nothing is freed before the frame's end.
    std::vector<Component*> batch;
    batch.swap(hooked_[static_cast<size_t>(hook)]);
    const uint64_t listed = listedGeneration_;
    // A component found to leave this stage empty leaves the list for good.
    size_t kept = 0;
    for (Component* c : batch) {
        // Components that are disabled or not yet started are kept in the list, as they may run in
        // a later frame; only an unused hook drops one.
        if (!c->HookUsed(hook)) continue;
        batch[kept++] = c;
        if (!c->enableCalled_ || !c->started_ || !c->IsAlive()) continue;
        // Holds the component while its own hook runs, even if that hook lets go of the other
        // references.
        core::Ref<Component> keep(c);
        HookCalls::Run(*c, hook);
    }
    batch.resize(kept);
    // Unless a stage run from a hook listed them afresh, the list serves again.
    if (listedGeneration_ == listed) hooked_[static_cast<size_t>(hook)].swap(batch);
}

} // namespace engine
