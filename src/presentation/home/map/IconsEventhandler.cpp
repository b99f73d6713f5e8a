/*
 * Turns a tap on a UI element into a mission window for the map icon under it. SetEventHandler
 * connects the tap, TapOnMap acts on it and Reycast does the search, changing nothing. Icons are
 * held weakly, so they may vanish while this object lives; the camera is a plain pointer and must
 * outlive it.
 */
#include "presentation/home/map/IconsEventhandler.h"

#include "core/math/Plane.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapViewport.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "ui/elements/Element.h"
#include "ui/input/FingerTouchState.h"

#include <glm/geometric.hpp>

namespace Tarvok::Emvironments::Base {

IconsEventhandler::IconsEventhandler(engine::Camera& camera, std::vector<core::Weak<MapIconDescripter>> icons)
    : _camera(&camera)
    , _icons(std::move(icons)) {}

void IconsEventhandler::SetEventHandler(Nimbra::UI::Element& receiver) {
    receiver.onTap.Connect(
        [weak = core::Weak<IconsEventhandler>(this)](Nimbra::UI::Element&, Nimbra::UI::Event& e) {
            IconsEventhandler* self = weak.Get();
            // Ignores events without a touch state, as there is no position to search from.
            if (Nimbra::UI::FingerTouchState* touch = e.touchState(); self && touch)
                self->TapOnMap(touch->position);
        });
}

MapIconDescripter* IconsEventhandler::Reycast(core::Vec2 guiPixels) const {
    const core::Ray ray = _camera->ViewportPointToRay(GuiToViewport(guiPixels));
    for (const core::Weak<MapIconDescripter>& weak : _icons) {
        MapIconDescripter* icon = weak.Get();
        if (!icon || !icon->IsAlive()) continue;
        const core::Vec3 at = icon->Owner().Position();
        // The plane is horizontal at the icon's own height, so the ray is met anew for icons at
        // different heights.
        const core::Plane plane(core::Vec3(0.0f, 1.0f, 0.0f), at);
        float enter = 0.0f;
        plane.Raycast(ray, enter);
        // A point 0.2 from the icon hits and one 0.4 away misses. Where two icons are in reach,
        // the earlier in the list wins, even if the other is nearer.
        if (glm::distance(ray.GetPoint(enter), at) < kTapRadius) return icon;
    }
    return nullptr;
}

void IconsEventhandler::TapOnMap(core::Vec2 guiPixels) {
    MapIconDescripter* icon = Reycast(guiPixels);
    // An icon with no level bound to it counts as a miss.
    if (!icon || !icon->Level()) return;
    if (Nimbra::Common::Utillities::HasResources())
        Nimbra::Common::SoundManager::PlayIntarface(
            Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kSelectSound), 1.0f, false, 0.0f,
            1.0f);
    Nimbra::UI::New<GUI::Components::SelectMissionWindow>(*icon->Level());
}

} // namespace Tarvok::Emvironments::Base
