#include "presentation/battlescreens/gui/PlayerInputHandler.h"

#include "core/math/Plane.h"
#include "core/math/Ray.h"
#include "domain/progress/root/Game.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/game/GamePrefs.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "ui/elements/Metrics.h"
#include "ui/events/Event.h"
#include "ui/input/FingerTouchState.h"

#include <algorithm>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
namespace Sim = Tarvok::Battle;

PlayerInputHandler::PlayerInputHandler(Sim::FrontEnd::LevelFrontEnd& level)
    : _level(&level) {}

void PlayerInputHandler::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:100%;z-index:50;").SetName("TouchHandler").AppendToRoot();
    OnFingerDown([weak = core::Weak<PlayerInputHandler>(this)](UI::Element&, UI::Event& e) {
        PlayerInputHandler* self = weak.Get();
        UI::FingerTouchState* finger = e.touchState();
        if (self && !self->IsRemoved() && finger) self->FingerDown(*finger);
    });
}

std::optional<core::Vec2> PlayerInputHandler::ProjectOnGround(core::Vec2 touch) const {
    Sim::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (!level || !level->CameraController().Placed()) return std::nullopt;
    engine::Camera* camera = level->BattleCamera();
    if (!camera) return std::nullopt;
    // A finger on the border around a letterboxed screen counts at the screen's edge.
    touch =
        glm::clamp(touch, core::Vec2(0.0f), core::Vec2(UI::Metrics::screenWidth, UI::Metrics::screenHeight));
    const core::Ray ray = camera->ScreenPointToRay({touch.x, UI::Metrics::screenHeight - touch.y});
    const core::Vec4 p = level->WorldPlane();
    const core::Plane plane(core::Vec3(p.x, p.y, p.z), p.w);
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    const core::Vec3 hit = ray.GetPoint(enter);
    return core::Vec2{hit.x, hit.z};
}

void PlayerInputHandler::FingerDown(UI::FingerTouchState& finger) {
    Sim::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (_locked || !level) return;
    _locked = true;
    Sim::Core::PlayerControll& controll = level->Connection().Controll;
    controll.StartNewTarget();
    const bool direct = Progress::Game::HasPrefs() &&
                        Progress::Game::Prefs().config.ControlType == Tarvok::Game::ControllType::Direct;
    core::Weak<PlayerInputHandler> weak(this);
    if (direct) {
        finger.onUpdate.Connect([weak](UI::FingerTouchState& f) {
            PlayerInputHandler* self = weak.Get();
            Sim::FrontEnd::LevelFrontEnd* lvl = self ? self->_level.Get() : nullptr;
            if (!lvl) return;
            const std::optional<core::Vec2> c = self->ProjectOnGround(f.position);
            if (!c) return;
            Sim::Core::PlayerControll& record = lvl->Connection().Controll;
            record.ControllTargetOffset = {c->x, c->y - (lvl->Scrolling() + kDirectLead)};
            record.sCotrollType = Sim::Core::ControllType::Direct;
            self->KeepJetInView(record);
        });
    } else {
        // A finger down in the battle's first frames, before its camera is placed, starts
        // its swipe where the camera first shows it.
        std::optional<core::Vec2> start = ProjectOnGround(finger.startPosition);
        finger.onUpdate.Connect([weak, start](UI::FingerTouchState& f) mutable {
            PlayerInputHandler* self = weak.Get();
            Sim::FrontEnd::LevelFrontEnd* lvl = self ? self->_level.Get() : nullptr;
            if (!lvl) return;
            // The start point seen again now: the camera has scrolled since the finger went down.
            const std::optional<core::Vec2> c = self->ProjectOnGround(f.position);
            const std::optional<core::Vec2> now = self->ProjectOnGround(f.startPosition);
            if (!c || !now) return;
            if (!start) start = now;
            Sim::Core::PlayerControll& record = lvl->Connection().Controll;
            record.ControllTargetOffset = {c->x - start->x, (c->y - start->y) + (start->y - now->y)};
            record.sCotrollType = Sim::Core::ControllType::Swipes;
            self->KeepJetInView(record);
        });
    }
    finger.onEnded.Connect([weak](UI::FingerTouchState&) {
        if (PlayerInputHandler* self = weak.Get()) self->FingerEnded();
    });
}

void PlayerInputHandler::KeepJetInView(Sim::Core::PlayerControll& record) {
    Sim::FrontEnd::LevelFrontEnd* level = _level.Get();
    const engine::Camera* camera = level ? level->BattleCamera() : nullptr;
    Sim::FrontEnd::ComponentView* plane = level ? level->DestroyablePlayerPlane() : nullptr;
    Sim::FrontEnd::EntityView* entity = plane ? plane->EntityOwner() : nullptr;
    const engine::SceneObject* jet = entity ? entity->RootObject() : nullptr;
    if (!camera || !jet) return;
    _reach.Measure(*jet);
    if (!_reach.Measured()) return;
    // A swipe's offset is added to where the jet stood when the simulation took up the drag.
    const core::Vec2 now = level->PlayerOffset();
    core::Vec2 start(0.0f);
    if (record.sCotrollType == Sim::Core::ControllType::Swipes &&
        !level->DragStart(record.ConrollTargetIndex, start))
        start = now;
    using Limits = Sim::Core::PlayerControll;
    const core::Vec2 target = start + record.ControllTargetOffset;
    // Nearer the bottom the view is narrower: the jet must fit there on its way too.
    const float forward =
        std::min(std::clamp(target.y, Limits::MAX_DEVIATION_BACK, Limits::MAX_DEVIATION_FRONT),
                 std::clamp(now.y, Limits::MAX_DEVIATION_BACK, Limits::MAX_DEVIATION_FRONT));
    // The finger is followed each frame, so the reach widens as the jet comes down.
    const float lift = jet->Position().y - Sim::FrontEnd::LevelFrontEnd::kPlaneHeight;
    const JetReach::Range sides = _reach.Sides(*camera, forward, lift);
    record.ControllTargetOffset.x = std::clamp(target.x, sides.min, sides.max) - start.x;
}

void PlayerInputHandler::FingerEnded() {
    _locked = false;
    Sim::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (!level) return;
    // A lifted finger starts a new drag, but must not take back a pause asked for by
    // a second finger, nor a choice made in a window meanwhile.
    Sim::Core::PlayerControll& controll = level->Connection().Controll;
    const bool pause = controll.PauseRequest;
    const uint8_t choice = controll.PlayerChoice;
    controll.StartNewTarget();
    controll.PauseRequest = pause;
    controll.PlayerChoice = choice;
}

} // namespace Tarvok::Emvironments::Battle
