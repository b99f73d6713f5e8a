#pragma once
// The heading of the completed screens: a green glow that slides down from above the
// screen, the result's title on it, and the level's name fading in a moment later.
// The completed screen and its stand-alone preview both wear it.
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Battle {

class ResultTitle {
public:
    // Builds the heading inside `parent`, hidden; `levelNameKey` is the level name's
    // string key, or empty for none.
    void Create(Nimbra::UI::Element& parent, const std::string& levelNameKey);
    // Slides the glow in and fades the texts up.
    void Show();

    Nimbra::UI::Label& LevelName() const { return *_levelName; }

private:
    core::Ref<Nimbra::UI::TexturedRect> _titleBackGlow;
    core::Ref<Nimbra::UI::Label> _mainResultTitle;
    core::Ref<Nimbra::UI::Label> _levelName;
};

} // namespace Tarvok::Emvironments::Battle
