/*
 * Drives an engine particle system from the element tree. SetUp finds the system inside the scene
 * object, the setters convert lengths to pixels and write them into it, and layout and visibility
 * are passed on to the object. AppendDrawItems gathers the particles for the GUI at the element's
 * depth. After DetachParticles the element stops placing, showing, drawing and removing the
 * object, which the engine then destroys.
 */
#include "ui/drawables/Particles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/gui/CameraGUI.h"

#include <fmt/format.h>
#include <optional>

namespace Nimbra::UI {

namespace {
// Particle lengths are pixels or shares of the screen; points do not convert.
std::optional<float> ToPixels(Unit u) {
    switch (u.type) {
    case UnitType::pixel:
        return u.value;
    case UnitType::screenWidth:
        // A share of the screen: 0.5 on a width of 1080 gives 540 pixels.
        return u.value * Metrics::screenWidth;
    case UnitType::screenHeight:
        return u.value * Metrics::screenHeight;
    default:
        // With no value, the single-value size and speed setters keep the old setting, while the
        // minimum and maximum ones write zero.
        return std::nullopt;
    }
}
float PixelsOrZero(Unit u) { return ToPixels(u).value_or(0.0f); }
} // namespace

Particles::Particles(core::Ref<engine::SceneObject> object)
    : object_(std::move(object)) {}

Particles::~Particles() = default;

void Particles::SetUp() {
    Chain::SetUp();
    // Both checks throw, so past this point system_ is set and the setters take effect; before
    // SetUp they silently do nothing.
    if (!object_) throw std::invalid_argument("Particles element must create game objects");
    system_ = object_->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!system_) throw std::invalid_argument("Particle element have not particle system");
    object_->SetName(fmt::format("Particles {}", iUID()));
    object_->SetLayerRecursively(CameraGUI::kGuiLayer);
    if (engine::Material* m = system_->SharedMaterial()) {
        material_ = core::Ref<engine::Material>(m);
        materialIsShared_ = true;
    }
    IgnoreEvents(true);
}

Particles& Particles::SetParticleSize(Unit size) {
    // Equal minimum and maximum give every new particle the same size.
    if (auto v = ToPixels(size); v && system_) system_->startSize = {*v, *v};
    return *this;
}

Particles& Particles::SetParticleSize(Unit minSize, Unit maxSize) {
    if (system_) system_->startSize = {PixelsOrZero(minSize), PixelsOrZero(maxSize)};
    return *this;
}

Particles& Particles::SetParticleSpeed(Unit speed) {
    if (auto v = ToPixels(speed); v && system_) system_->startSpeed = {*v, *v};
    return *this;
}

Particles& Particles::SetParticleSpeed(Unit minSpeed, Unit maxSpeed) {
    if (system_) system_->startSpeed = {PixelsOrZero(minSpeed), PixelsOrZero(maxSpeed)};
    return *this;
}

Particles& Particles::SetEmmiterSize(Unit width, Unit height) {
    // Zero depth keeps the emitter flat in the interface plane.
    if (system_) system_->shape.scale = {PixelsOrZero(width), PixelsOrZero(height), 0.0f};
    return *this;
}

Particles& Particles::SetParticleNoise(Unit strength, Unit period) {
    if (!system_) return *this;
    system_->noiseStrength = PixelsOrZero(strength);
    // The system takes a frequency, so a period of 50 pixels becomes 0.02. A zero period would
    // divide by zero; it keeps the old frequency, as does a unit that does not convert.
    if (auto p = ToPixels(period); p && *p != 0.0f) system_->noiseFrequency = 1.0f / *p;
    return *this;
}

Particles& Particles::Prewarm(float seconds) {
    if (system_) system_->Simulate(seconds);
    return *this;
}

Particles& Particles::Play() {
    if (system_) system_->Play();
    return *this;
}

Particles& Particles::Stop() {
    if (system_) system_->Stop();
    return *this;
}

Particles& Particles::Emit(int count) {
    if (system_) system_->Emit(count);
    return *this;
}

void Particles::DetachParticles(float destroySeconds) {
    // Only the first call counts; a later one cannot change the delay.
    if (!object_ || detached_) return;
    detached_ = true;
    object_->SetParent(nullptr, true);
    engine::Destroy(*object_, destroySeconds);
}

void Particles::ApplySize(const core::Vec2& size) {
    // Measured before the base call, against the size held so far; differences under 0.00001 leave
    // the object's scale alone.
    const core::Vec2 d = size - v2Size();
    if (d.x * d.x + d.y * d.y >= 1e-10f && object_ && !detached_)
        object_->SetLocalScale({size.x, size.y, 0.0f});
    Element::ApplySize(size);
}

void Particles::ApplyPosition(const core::Vec2& offset) {
    Element::ApplyPosition(offset);
    // Runs after the base call, because it reads the position the element ends up with, not the
    // offset passed in.
    if (object_ && !detached_) object_->SetLocalPosition({v2Position().x, v2Position().y, 0.0f});
}

void Particles::ShowAction() {
    Element::ShowAction();
    if (object_ && !detached_) object_->SetActive(true);
}

void Particles::HideAction() {
    Element::HideAction();
    if (object_ && !detached_) object_->SetActive(false);
}

void Particles::AppendDrawItems(std::vector<engine::DrawItem>& items) const {
    if (!system_ || detached_ || !object_ || !object_->ActiveInHierarchy()) return;
    // The list may already hold other elements' items, so only those added from here on get the
    // GUI layer and depth.
    const size_t first = items.size();
    system_->CollectDrawItems(items);
    for (size_t i = first; i < items.size(); ++i) {
        items[i].layer = CameraGUI::kGuiLayer;
        // The sign is turned: z index 3 sorts at -3, z index 5 at -5.
        items[i].sortingDepth = -static_cast<float>(curentZIndex());
    }
}

void Particles::Update(float deltaSeconds) {
    Element::Update(deltaSeconds);
    if (!emitterInited_) {
        // Set before raising, so a handler that leads back into Update cannot raise the signal
        // twice.
        emitterInited_ = true;
        onEmitterInited.Raise(*this);
    }
}

void Particles::OnRemoveElement() {
    // A detached object already has its destruction scheduled and must be left to play out.
    if (object_ && !detached_ && !object_->IsRemoved()) object_->Remove();
    // This pointer does not own the system; clearing it turns later setter calls into no-ops.
    system_ = nullptr;
    material_.Reset();
}

void Particles::OnRelease() {
    onEmitterInited.Clear();
    Chain::OnRelease();
}

} // namespace Nimbra::UI
