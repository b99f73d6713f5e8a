#pragma once
// Hosts an engine particle system inside the element tree: the element places and
// scales the system's scene object by the layout, and the GUI draws its particles
// at the element's depth. The scene object (a template's copy, say) is given at
// construction and must carry a particle system in itself or a child.
#include "ui/elements/Chain.h"

#include <functional>

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Nimbra::UI {

class Particles : public Chain<Particles, Element> {
public:
    explicit Particles(core::Ref<engine::SceneObject> object);
    ~Particles() override;

    Particles& SetParticleSize(Unit size);
    Particles& SetParticleSize(Unit minSize, Unit maxSize);
    Particles& SetParticleSpeed(Unit speed);
    Particles& SetParticleSpeed(Unit minSpeed, Unit maxSpeed);
    Particles& SetEmmiterSize(Unit width, Unit height);
    Particles& SetParticleNoise(Unit strength, Unit period);
    Particles& Prewarm(float seconds);
    Particles& Play();
    Particles& Stop();
    Particles& Emit(int count);
    // Hands the scene object to the engine, destroyed after the delay whatever becomes of the element.
    void DetachParticles(float destroySeconds);

    engine::ParticleSystem* particles() const { return system_; }
    engine::SceneObject* sceneObject() const { return object_.Get(); }
    core::Signal<Particles&> onEmitterInited;

    void Update(float deltaSeconds) override;
    void AppendDrawItems(std::vector<engine::DrawItem>& items) const override;

protected:
    void SetUp() override;
    void ApplySize(const core::Vec2& size) override;
    void ApplyPosition(const core::Vec2& offset) override;
    void ShowAction() override;
    void HideAction() override;
    void OnRemoveElement() override;
    void OnRelease() override;

private:
    core::Ref<engine::SceneObject> object_;
    engine::ParticleSystem* system_ = nullptr;
    bool emitterInited_ = false;
    bool detached_ = false;
};

} // namespace Nimbra::UI
