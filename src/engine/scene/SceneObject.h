#pragma once
// A node of the scene tree: a name, a layer, an own active flag, a placement relative
// to its parent, ordered children and the components that give it behaviour. Parents
// own their children and components; the links back up are plain pointers that are
// cleared when the owner lets go. An object outside every scene (a template's tree)
// is inert: none of its hooks run until a copy of it is placed in a scene.
#include "core/List.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// Hears an object's own active flag change; the tag tells the watcher which object.
class ActiveSelfWatcher : public core::Object {
public:
    virtual void ActiveSelfChanged(uint32_t tag, bool active) = 0;
};

class SceneObject : public core::Object {
public:
    static constexpr int kLayerCount = 32;

    explicit SceneObject(std::string name = "Object");

    // A new object at the root of the active scene, or under parent with local
    // values as set afterwards.
    static core::Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    // A new object outside every scene: inert until placed in one.
    static core::Ref<SceneObject> CreateDetached(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int Layer() const { return layer_; }
    uint32_t LayerBit() const { return 1u << layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // The own flag; pools test this one.
    bool ActiveSelf() const { return activeSelf_; }
    // Own flag, every ancestor's, and being in a scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // One watcher at most (held weakly); another call replaces it, null drops it.
    void WatchActiveSelf(ActiveSelfWatcher* watcher, uint32_t tag);

    // False once destroyed (at the frame's end after Destroy, or on Remove).
    bool IsAlive() const { return !destroyed_ && !IsRemoved(); }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    Scene* GetScene() const { return scene_; }
    int ChildCount() const { return children_.Count(); }
    SceneObject& Child(int index) const { return *children_[static_cast<size_t>(index)]; }
    const core::List<core::Ref<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Null parent makes it a root of its scene. Keeping the world placement adjusts
    // the local values; otherwise the local values stay and the object moves.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    SceneObject* FindChild(std::string_view name) const;
    // A slash-separated path of child names below this object ("Hull/Engine/Flame").
    SceneObject* Find(std::string_view path) const;
    // Destroys every child at the frame's end.
    void DestroyChildren();
    // Keeps this object's root through single-mode scene loads.
    void DontDestroyOnLoad();
    bool IsPersistent() const;

    // Placement. Rotations are quaternions; Euler angles are degrees, applied z,
    // then x, then y, and read back in [0, 360).
    const core::Vec3& LocalPosition() const { return localPosition_; }
    const core::Quat& LocalRotation() const { return localRotation_; }
    const core::Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const core::Vec3& position) { localPosition_ = position; }
    void SetLocalRotation(const core::Quat& rotation);
    void SetLocalScale(const core::Vec3& scale) { localScale_ = scale; }
    core::Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const core::Vec3& degrees);
    core::Vec3 Position() const;
    void SetPosition(const core::Vec3& position);
    core::Quat Rotation() const;
    void SetRotation(const core::Quat& rotation);
    core::Vec3 EulerAngles() const;
    void SetEulerAngles(const core::Vec3& degrees);
    // The product of the scales up the tree; exact without skew.
    core::Vec3 LossyScale() const;
    core::Mat4 LocalMatrix() const;
    core::Mat4 LocalToWorld() const;
    core::Mat4 WorldToLocal() const;
    core::Vec3 TransformPoint(const core::Vec3& point) const;
    core::Vec3 InverseTransformPoint(const core::Vec3& point) const;
    // Directions rotate only; vectors also scale.
    core::Vec3 TransformDirection(const core::Vec3& direction) const;
    core::Vec3 InverseTransformDirection(const core::Vec3& direction) const;
    core::Vec3 TransformVector(const core::Vec3& vector) const;
    core::Vec3 InverseTransformVector(const core::Vec3& vector) const;
    core::Vec3 Forward() const;
    core::Vec3 Right() const;
    core::Vec3 Up() const;
    void LookAt(const core::Vec3& target, const core::Vec3& up = {0.0f, 1.0f, 0.0f});

    // Components. Adding one to an active object runs Awake and OnEnable at once.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        core::Ref<T> component = core::Make<T>(std::forward<A>(args)...);
        Attach(component);
        return *component;
    }
    void Attach(core::Ref<Component> component);
    const core::List<core::Ref<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const core::Ref<Component>& c : components_)
            if (T* t = dynamic_cast<T*>(c.Get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // This object and its descendants, depth-first pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const core::Ref<SceneObject>& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectBelow(found, includeInactive);
        return found;
    }
    // This object, then each ancestor in turn.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class TreeCopy;

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const core::Ref<Component>& c : components_)
            if (T* t = dynamic_cast<T*>(c.Get())) found.push_back(t);
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(found);
        for (const core::Ref<SceneObject>& child : children_)
            child->CollectBelow(found, includeInactive);
    }

    void OnRemove() override;
    void OnRelease() override;

    // Recomputes the active-in-tree state below this object and runs the hooks the
    // change calls for. Hooks may change the tree meanwhile; every step re-reads it.
    void RefreshActive();
    void SetSceneRecursively(Scene* scene);
    void Unlink();
    // Runs OnDisable and OnDestroy below this object and marks it destroyed.
    void RunDestroyHooks();

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    uint32_t activeWatchTag_ = 0;
    core::Weak<ActiveSelfWatcher> activeWatcher_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    core::List<core::Ref<SceneObject>> children_;
    core::List<core::Ref<Component>> components_;
    core::Vec3 localPosition_{0.0f};
    core::Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    core::Vec3 localScale_{1.0f};
};

} // namespace engine
