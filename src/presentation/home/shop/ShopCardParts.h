#pragma once
// The parts the shop's crate cards share: the crate's name on one line, its
// description, its picture once loaded, a hint label, and the invisible tap zones
// that make small buttons easy to hit.
#include "core/Ref.h"

#include <initializer_list>
#include <string>

namespace Nimbra::UI {
class Element;
class Label;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class Chest;
}

namespace Tarvok::Emvironments::Base {

struct ShopCardParts {
    // The crate's name by key, line breaks turned into blanks; a name too long for one
    // line wraps, centred in the label's height.
    static core::Ref<Nimbra::UI::Label> CrateName(Nimbra::UI::Element& parent, Progress::Chest& crate,
                                                  float sizePoints, const char* style);
    static core::Ref<Nimbra::UI::Label> CrateDescription(Nimbra::UI::Element& parent, Progress::Chest& crate,
                                                         float sizePoints, const char* style);
    static core::Ref<Nimbra::UI::TexturedRect>
    CratePicture(Nimbra::UI::Element& parent, Progress::Chest& crate, float scale, const char* style);
    static core::Ref<Nimbra::UI::Label> HintLabel(Nimbra::UI::Element& parent, const std::string& key,
                                                  float sizePoints, float lineHeight, const char* style,
                                                  const char* name);
    // The bubble that tells one epic item comes with every stack: the sprite at its
    // own size, its text on one readable line.
    static core::Ref<Nimbra::UI::TexturedRect>
    EpicItemHint(Nimbra::UI::Element& parent, const char* backStyle, core::Ref<Nimbra::UI::Label>& label);
    // A card's entrance: it drops 50 points and slides back while it and each part
    // there is fade in.
    static void Enter(Nimbra::UI::Element& card, std::initializer_list<Nimbra::UI::Element*> parts);
    // A larger invisible zone, drawn outside the parent's clip, for a button to bind.
    static Nimbra::UI::Element& TapZone(Nimbra::UI::Element& parent, const char* style, const char* name);
};

} // namespace Tarvok::Emvironments::Base
