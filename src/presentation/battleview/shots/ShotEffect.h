#pragma once
// A pooled effect that trails a shot: its trails are cleared on creation and reuse
// so a reused instance never draws a streak from where it was last.
#include "core/Ref.h"
#include "engine/scene/Component.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <vector>

namespace engine {
class TrailRenderer;
}

namespace Tarvok::Battle::FrontEnd {

class ShotEffect : public engine::ComponentOf<ShotEffect>, public IInstanceInitializer {
public:
    void FirstStart() override;
    void Restore() override;
    void OnActive() override;

private:
    std::vector<core::Weak<engine::TrailRenderer>> trail;
};

} // namespace Tarvok::Battle::FrontEnd
