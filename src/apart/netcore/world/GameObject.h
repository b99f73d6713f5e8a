#pragma once
// Every thing on the networked battlefield: states of timed activities, colliders,
// components and children. The server moves objects and decides contacts; the client
// also shows each through a scene object reached by handle.
#include "apart/netcore/world/AnimationClip.h"
#include "apart/netcore/world/Collider.h"
#include "apart/netcore/world/GameEvent.h"
#include "apart/netcore/world/ObjectState.h"
#include "apart/netcore/world/SceneQueue.h"
#include "core/json/Json.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Tarvok::Core::Battle {

class ATarvokComponent;

class ABaseGameObject {
public:
    static constexpr int kRecordSize = 11;

    ABaseGameObject() = default;
    virtual ~ABaseGameObject();
    ABaseGameObject(const ABaseGameObject&) = delete;
    ABaseGameObject& operator=(const ABaseGameObject&) = delete;

    // Collision side.
    uint16_t GetCollidersCount() const { return static_cast<uint16_t>(colliders.size()); }
    const std::vector<std::shared_ptr<Base2DCollider>>& GetProjections() const { return colliders; }
    void SetColliders(const std::vector<std::shared_ptr<Base2DCollider>>& col) { colliders = col; }
    virtual EGameEventType CollisionResult(ABaseGameObject& other);
    virtual void UpdateColliders(BaseObjectState& activeState);
    bool Active() const { return active; }
    // Shows or hides the children's scene objects under this one's.
    virtual void Active(bool value);

    virtual float Angle() const { return angle_; }
    virtual void Angle(float value) { angle_ = value; }
    virtual void UpdateObject(float deltaTime);
    virtual void Rotate(float deltaTime);
    virtual void Move(float deltaTime);
    virtual void SetActiveState(uint16_t stateIndex);

    // Wraps a run-out index to the first state; a default state stands in for none.
    BaseObjectState& ActiveState();

    void AddChild(std::shared_ptr<ABaseGameObject> child, const core::Json& record);
    void AddChild_2(std::shared_ptr<ABaseGameObject> child);
    std::shared_ptr<ABaseGameObject> GetChild(int ind) const;
    int ChildCount() const { return static_cast<int>(childs.size()); }
    const std::vector<std::shared_ptr<ABaseGameObject>>& Childrens() const { return childs; }

    void AddComponent(std::shared_ptr<ATarvokComponent> component);
    void RemoveComponent(const std::shared_ptr<ATarvokComponent>& component);
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& c : components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        return nullptr;
    }
    template <class T>
    void RemoveComponent() {
        if (auto c = GetComponent<T>()) RemoveComponent(std::static_pointer_cast<ATarvokComponent>(c));
    }
    const std::vector<std::shared_ptr<ATarvokComponent>>& Components() const { return components; }

    void SetNewAnimationClip(const std::string& clipName);
    std::shared_ptr<TarvokAnimationClip> GetClipByName(const std::string& clipName) const;
    std::shared_ptr<TarvokAnimationClip> GetClipByIndex(int clipIndex) const;
    void SetAnimationProgress(int frameIndex) { animationState.AnimationStep = frameIndex; }
    void SetAnimationProgress(float timeValue) { animationState.AnimationProgress = timeValue; }

    std::array<uint8_t, kRecordSize> GetObjectAsBuffer() const;
    void SetObjectFromBuffer(const uint8_t* buffer);

    // The client's scene object and the queue its commands go through.
    void AttachScene(SceneHandle handle, std::shared_ptr<SceneQueue> scene);
    // Tells the scene object where the object now is.
    void SyncScene();

    std::vector<BaseObjectState> States;
    uint16_t ActiveStateIndex = 0;
    bool CircleStates = true;
    SceneHandle Instance = kNoScene;
    uint8_t ObjectCategoryID = 0;
    uint16_t UniqueID = 0;
    float ActivationTime = 0;
    bool RegularUpdated = true;
    uint16_t ScenePrefabID = 0;
    core::Vec3 Position{0};
    std::vector<std::shared_ptr<TarvokAnimationClip>> animations;
    AnimationState animationState;

protected:
    bool active = false;
    std::shared_ptr<SceneQueue> scene;

private:
    float angle_ = 0;
    std::vector<std::shared_ptr<ATarvokComponent>> components;
    std::vector<std::shared_ptr<ABaseGameObject>> childs;
    std::vector<std::shared_ptr<Base2DCollider>> colliders;
    BaseObjectState fallbackState_;
};

class DestroyableGameObject : public ABaseGameObject {
public:
    EGameEventType CollisionResult(ABaseGameObject& other) override;
    void SetInitialHealth(int value) { Health = static_cast<float>(value); }
    // At or below 0 health the death callback runs, again for every further change.
    void ChangeHealth(float deltaHealth);

    std::function<void(ABaseGameObject&)> DeadCallback;
    float Health = 0;
};

class EmptyGameObject : public ABaseGameObject {};

class TriggerObject : public ABaseGameObject {
public:
    EGameEventType CollisionResult(ABaseGameObject&) override { return EGameEventType::eget_triggerHit; }
};

} // namespace Tarvok::Core::Battle
