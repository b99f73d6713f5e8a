#pragma once
// Finds the level icon under a tap on the map: the camera ray through the tap meets
// the level plane of each icon in turn, and the first icon within the tap radius of
// that point is hit. A hit plays the selection sound and opens the level's mission
// window, locked or not; nothing here starts a battle.
#include "core/Math.h"
#include "core/Ref.h"

#include <vector>

namespace engine {
class Camera;
}
namespace Nimbra::UI {
class Element;
}

namespace Tarvok::Emvironments::Base {

class MapIconDescripter;

class IconsEventhandler : public core::Object {
public:
    static constexpr float kTapRadius = 0.3f;
    static constexpr const char* kSelectSound = "sound/gui/map_mission_selector";

    IconsEventhandler(engine::Camera& camera, std::vector<core::Weak<MapIconDescripter>> icons);

    void SetEventHandler(Nimbra::UI::Element& receiver);
    void TapOnMap(core::Vec2 guiPixels);
    // The first icon near the ray through that point (GUI pixels, y down), or none.
    MapIconDescripter* Reycast(core::Vec2 guiPixels) const;

private:
    engine::Camera* _camera;
    std::vector<core::Weak<MapIconDescripter>> _icons;
};

} // namespace Tarvok::Emvironments::Base
