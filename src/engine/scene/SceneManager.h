#pragma once
// Owns the loaded scenes and runs their frame. Scenes are built by name from
// registered builders; a single-mode load destroys every object not marked to
// survive loads. The frame runner calls the stage functions in order each frame.
#include "core/List.h"
#include "core/Ref.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/FrameTime.h"
#include "engine/scene/HookCalls.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneClock.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using Loaded = std::function<void(Scene&)>;

    // The process-wide manager; a reset drops every scene and object.
    static SceneManager& Get();

    Scene& ActiveScene() { return *active_; }
    void SetActiveScene(Scene& scene);
    // Holds the objects marked to survive loads.
    Scene& PersistentScene() { return *persistent_; }
    // Loaded scenes in load order, the persistent one first.
    const core::List<core::Ref<Scene>>& Scenes() const { return scenes_; }

    void RegisterScene(std::string name, Builder build);
    bool HasScene(std::string_view name) const;
    // Loads now; null (and an error) for an unknown name.
    Scene* LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    // Loads on a later frame, before its application stage, then calls done.
    void LoadSceneAsync(std::string name, LoadMode mode, Loaded done = {});
    bool IsLoading() const { return !loads_.empty(); }
    // Destroys a scene's objects now; the active one passes to the newest left.
    void UnloadScene(Scene& scene);

    // Destroys at the frame's end, or once the delay has passed.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);

    const SceneClock& Clock() const { return clock_; }
    void SetFixedStepSeconds(float seconds) { clock_.fixedStepSeconds = seconds; }
    void SetGravity(const core::Vec3& gravity) { clock_.gravity = gravity; }

    // Frame stages, in the order the runner calls them; the application's own
    // frame goes between BeginFrame and RunStarts.
    void BeginFrame(const FrameTime& time);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunAnimation();
    void RunLateUpdates();
    void RunEffects();
    void EndFrame();
    // Every stage in order, for tests and tools.
    void RunFrame(const FrameTime& time);

    // Scene-wide search over every loaded scene, in tree order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const core::Ref<Scene>& scene : scenes_)
            for (const core::Ref<SceneObject>& root : scene->Roots())
                root->CollectBelow(found, includeInactive);
        return found;
    }
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const core::Ref<Scene>& scene : scenes_)
            for (const core::Ref<SceneObject>& root : scene->Roots())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Components whose Start is pending; they start in the next RunStarts.
    void QueueStart(Component& component);
    // Every component of the loaded scenes in tree order, hidden and disabled ones
    // too, as listed at the last change of the tree's shape; users skip those that
    // are not active and enabled.
    const std::vector<Component*>& ListedComponents() {
        ListComponents();
        return listed_;
    }

    // Bumped whenever the tree's shape changes: an object placed, moved in the tree or
    // removed, a component attached or removed. Lists of components in tree order are
    // kept until it moves on, so showing and hiding pooled objects costs no walk.
    static uint64_t TreeGeneration() { return treeGeneration_; }
    static void TreeChanged() { ++treeGeneration_; }

    SceneManager();
    ~SceneManager();

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        Loaded done;
        uint64_t requestedFrame;
    };

    static constexpr int kHookCount = 5;

    Scene* Build(std::string_view name, LoadMode mode);
    void RunHook(FrameHook hook);
    // Lists every component and, per hook, those that may use it, in tree order.
    void ListComponents();

    static inline uint64_t treeGeneration_ = 1;

    core::List<core::Ref<Scene>> scenes_;
    core::Ref<Scene> persistent_;
    core::Ref<Scene> active_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<PendingLoad> loads_;
    std::vector<core::Ref<Component>> starts_;
    // Bare pointers, valid while the tree generation stays at listedGeneration_: a
    // component is removed, which bumps it, before it can be freed.
    std::vector<Component*> hooked_[kHookCount];
    std::vector<Component*> listed_;
    uint64_t listedGeneration_ = 0;
    DestroyQueue destroys_;
    SceneClock clock_;
    double fixedAccumulatorSeconds_ = 0.0;
    int fixedStepsWanted_ = -1;
    double lastLoadSeconds_ = 0.0;
};

// Shorthands for the process-wide manager.
inline void Destroy(SceneObject& object, float delaySeconds = 0.0f) {
    SceneManager::Get().Destroy(object, delaySeconds);
}
inline void Destroy(Component& component, float delaySeconds = 0.0f) {
    SceneManager::Get().Destroy(component, delaySeconds);
}

} // namespace engine
