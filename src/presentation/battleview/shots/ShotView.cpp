/*
 * Mirrors one simulated shot on a pooled model. The constructor takes the instance and looks up
 * its descripter, SetSpawnData places it and wakes the descripter, Synchronize moves and turns it,
 * and OnRemove plays the end and gives the model up. Model and descripter are weak references,
 * tested before use, so a view without a living model still tracks position and heading. The class
 * also recycles its own memory through a free list.
 */
#include "presentation/battleview/shots/ShotView.h"

#include "core/Statics.h"
#include "core/math/Rotation.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/effects/BulletDestroyEffect.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/shots/ShotDescripter.h"

#include <new>

namespace Tarvok::Battle::FrontEnd {

namespace {
core::Vec3 OnPlane(const core::Vec2& p) { return {p.x, LevelFrontEnd::kPlaneHeight, p.y}; }

// Under the address checker every view gets fresh memory, so that a use after its end
// is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseViews = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kReuseViews = false;
#else
constexpr bool kReuseViews = true;
#endif
#else
constexpr bool kReuseViews = true;
#endif

// A freed view's own bytes hold the link to the next free one, so the list needs no memory of its
// own; a view is larger than one pointer.
struct FreeView {
    FreeView* next;
};
FreeView* gFreeViews = nullptr;

void ReleaseFreeViews() {
    while (FreeView* view = gFreeViews) {
        gFreeViews = view->next;
        ::operator delete(view);
    }
}
const core::ResetHook kReset(ReleaseFreeViews);
} // namespace

void* ShotView::operator new(size_t size) {
    // The size test turns away a derived class, whose objects would not fit the blocks in this
    // list; delete makes the same test.
    if (!kReuseViews || size != sizeof(ShotView) || !gFreeViews) return ::operator new(size);
    FreeView* view = gFreeViews;
    gFreeViews = view->next;
    return view;
}

void ShotView::operator delete(void* memory, size_t size) {
    if (!kReuseViews || size != sizeof(ShotView)) {
        ::operator delete(memory);
        return;
    }
    gFreeViews = new (memory) FreeView{gFreeViews};
}

ShotView::ShotView(uint16_t id, const core::Ref<engine::Template>& model, InstanceManager& pools)
    : _id(id) {
    engine::SceneObject* instance = pools.GetInstanceByPrefab(model);
    _modelGO = instance;
    if (instance) _descripter = engine::FindComponentOf<ShotDescripter>(*instance);
}

engine::SceneObject* ShotView::ModelTransform() const {
    engine::SceneObject* model = _modelGO.Get();
    return model && model->IsAlive() ? model : nullptr;
}

ShotEmitterView* ShotView::Emitter() const { return _emitter.Get(); }

void ShotView::SetEmitter(ShotEmitterView* emitter) { _emitter = emitter; }

// The model itself appears at the spawn point; only the stored position lags. For a spawn at (2,
// 5) with direction (0, 1) it is (2, 4) on the plane, so a first update at (2, 5) still gives a
// heading of (0, 1).
void ShotView::SetSpawnData(const core::Vec2& position, const core::Vec2& direction) {
    // One step behind the spawn point, so the first update turns the shot along its path.
    _position = OnPlane(position - direction);
    if (engine::SceneObject* model = ModelTransform()) model->SetLocalPosition(OnPlane(position));
    if (ShotDescripter* descripter = _descripter.Get()) descripter->OnActive();
}

void ShotView::Synchronize(const Core::ShotUpdated& update) {
    const core::Vec3 next = OnPlane(update.Position);
    const core::Vec3 delta = next - _position;
    const float lengthSquared = glm::dot(delta, delta);
    // A move of (3, 0, 4) has squared length 25 and gives (0.6, 0, 0.8). Without a move the
    // division by zero is skipped and Direction() reads zero, while the model keeps its last
    // rotation.
    _direction = lengthSquared > 0.0f ? delta / std::sqrt(lengthSquared) : core::Vec3(0.0f);
    // The direction is of unit length for any move at all, so only a shot that stayed
    // put keeps its place and heading; a slow one moves by every small step.
    if (glm::dot(_direction, _direction) < kStandingDirectionSquared) return;
    _position = next;
    if (engine::SceneObject* model = ModelTransform()) {
        model->SetLocalPosition(next);
        model->SetLocalRotation(core::LookRotation(_direction));
    }
}

void ShotView::Hit() {
    if (ShotDescripter* descripter = _descripter.Get()) descripter->OnHit();
}

void ShotView::OnRemove() {
    engine::SceneObject* model = ModelTransform();
    if (!model) return;
    ShotDescripter* descripter = _descripter.Get();
    BulletDestroyEffect* effect =
        descripter ? descripter->ShotDestroyEffect() : engine::FindComponentOf<BulletDestroyEffect>(*model);
    // The effect has to start before the model is released or switched off below.
    if (effect) effect->ObjectDestroyed();
    if (descripter)
        descripter->Release();
    else
        model->SetActive(false);
}

} // namespace Tarvok::Battle::FrontEnd
