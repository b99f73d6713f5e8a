#pragma once
// The root of the journey map's 3-D scope: it knows the camera holder, gathers the
// level icons below it, binds each to its level of the first chapter (and a medal
// scale, if the scene has one, to the medal total) and wires taps and drags from the
// page picture to the icons and the camera.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "presentation/home/map/IconsEventhandler.h"
#include "presentation/home/map/MapScroller.h"

#include <vector>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine
namespace Nimbra::UI {
class Element;
}

namespace Tarvok::Emvironments::Base {

class IconsEventhandler;
class MapIconDescripter;
class MapScroller;

class MapScopeDescripter : public engine::ComponentOf<MapScopeDescripter> {
public:
    // Dragged to the top, the first icon's centre stands this share of the screen down.
    static constexpr float kFirstIconRow = 0.193f;
    // Below its centre an icon's pad and medal rows reach this far (world units).
    static constexpr float kIconReach = 0.42f;
    // Dragged to the end, the last icon's medals stay this far above the pilot path bar.
    static constexpr float kClearancePoints = 30.0f;

    core::Weak<engine::SceneObject> _cameraHolder;
    static constexpr auto kFields =
        core::Fields(core::Field("_cameraHolder", &MapScopeDescripter::_cameraHolder));

    MapScopeDescripter() = default;
    MapScopeDescripter(const MapScopeDescripter& other);
    ~MapScopeDescripter() override;

    // Once; throws when the holder has no camera.
    void Init();
    // Throws "Unknown level <id>" for an icon whose level is not in the first chapter.
    void BindIcons();
    void BindData();
    // A scene may carry a medal scale; it follows the medal total from now on.
    void BindMedalScale();
    void SetEventRevceiver(Nimbra::UI::Element& receiver);

    engine::Camera* camera() const { return _camera; }
    const std::vector<core::Weak<MapIconDescripter>>& icons() const { return _icons; }
    MapScroller* scroller() const { return _scroller.Get(); }
    IconsEventhandler* iconEvents() const { return _iconEvents.Get(); }

protected:
    void Start() override { Init(); }

private:
    // The drag limits that bring the first and the last icon into full view.
    void FitLimits();

    engine::Camera* _camera = nullptr;
    std::vector<core::Weak<MapIconDescripter>> _icons;
    core::Ref<MapScroller> _scroller;
    core::Ref<IconsEventhandler> _iconEvents;
    bool _inited = false;
};

} // namespace Tarvok::Emvironments::Base
