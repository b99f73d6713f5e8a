#pragma once
// What the reactor's two selectors share: the title led by a block mark, the dark
// strips that frame the list, and its scrolling zone.
#include "presentation/kit/windows/FullScreenWindow.h"
#include "ui/drawables/ScrollingZone.h"

#include <string>

namespace Tarvok::Emvironments::Base {

struct ReactorSelectorLook {
    static constexpr core::Vec4 kStripColor{0.0706f, 0.1961f, 0.2431f, 1.0f};
    static constexpr float kRowStepPoints = 340.0f;
    static constexpr float kFirstRowPoints = 200.0f;

    static void Apply(GUI::Components::FullScreenWindow& window, const std::string& titleKey);
    static core::Ref<Nimbra::UI::ScrollingZoneVertical> AddZone(GUI::Components::FullScreenWindow& window,
                                                                const std::string& name);
    // Tile `index` of a list `columns` wide: rows from the top, columns centred across.
    static void PlaceTile(Nimbra::UI::Element& tile, int index, int columns, float columnPoints);
    // The scrolling height, in pixels, of `count` tiles in rows of `columns`.
    static float ListHeight(int count, int columns);
};

} // namespace Tarvok::Emvironments::Base
