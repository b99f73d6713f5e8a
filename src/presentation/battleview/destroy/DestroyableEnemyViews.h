#pragma once
// Enemy destroyables: they float the score of a kill as voxel text, announce the
// destruction of the whole entity, and the simple enemy keeps a health bar over
// itself while it lives.
#include "presentation/battleview/destroy/DestroyableView.h"
#include "presentation/battleview/level/IBattleViewHost.h"

namespace Tarvok::Battle::FrontEnd {

class _DestroyableEnemy : public DestroyableView {
public:
    static constexpr int kEnemyDestroyedEvent = Core::ComponentEvents::kEnemyDestroyed;
    static constexpr int kEntityDestroyedEvent = Core::ComponentEvents::kEntityDestroyed;
    static constexpr const char* kScoreTextPath = "Prefabs/VoxelText";
    // The score rises this many spreads above the kill.
    static constexpr float kScoreRiseSpreads = 5.0f;

    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void AddVoxelTextEffect(int value);

    float _distance = 3.0f;
    static constexpr auto kFields =
        core::Extend(DestroyableView::kFields, core::Field("_distance", &_DestroyableEnemy::_distance));

protected:
    _DestroyableEnemy() = default;
    _DestroyableEnemy(const _DestroyableEnemy&) = default;
};

enum class HealthBarType { none = 0, compact = 1, full_left = 2, full_right = 3, full_bottom = 4 };

class DestroyableEnemySimpleView : public ViewOf<DestroyableEnemySimpleView, _DestroyableEnemy> {
public:
    static constexpr int kComponentType = 10;

    void HealthChanged(float health) override;
    void CustomDestroyAction() override { CloseBar(); }
    void CustomDisableAction() override { CloseBar(); }
    bool HasBar() const { return static_cast<bool>(_healthBar); }

    // A HealthBarType.
    int _healthbarType = 0;
    static constexpr auto kFields =
        core::Extend(_DestroyableEnemy::kFields,
                     core::Field("_healthbarType", &DestroyableEnemySimpleView::_healthbarType));

private:
    void CloseBar();
    core::Ref<IHudMarker> _healthBar;
};

class DestroyableContainerView : public ViewOf<DestroyableContainerView, _DestroyableEnemy> {
public:
    static constexpr int kComponentType = 8;
};

class DestroyableBossWrack : public ViewOf<DestroyableBossWrack, _DestroyableEnemy> {
public:
    static constexpr int kComponentType = 9;
    int GetExpectedCoins() const { return 20; }
};

} // namespace Tarvok::Battle::FrontEnd
