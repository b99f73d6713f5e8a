#pragma once
// The header over the crates tab: the picked crate's name and description on the
// header picture, with an info mark that opens the crate's contents.
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class Chest;
}
namespace Tarvok::GUI::Components {
class SpriteButton;
}

namespace Tarvok::Emvironments::Base {

class CreateTitle : public Nimbra::UI::QuadApi<CreateTitle> {
public:
    static constexpr const char* kTexturePath = "ui/chestHeader";

    CreateTitle();
    ~CreateTitle() override;

    void SetChest(Progress::Chest& crate);

    Nimbra::UI::Label& nameLabel() const { return *_nameLabel.Get(); }
    Nimbra::UI::Label& descLabel() const { return *_descLabel.Get(); }
    GUI::Components::SpriteButton& infoButton() const { return *_infoButton.Get(); }
    Progress::Chest* currentCrate() const { return _currentCrate.Get(); }

protected:
    void SetUp() override;

private:
    // The header picture, loaded when the tab is first shown.
    core::Ref<engine::Texture> _backTexture;
    core::Ref<Nimbra::UI::Label> _nameLabel, _descLabel;
    core::Ref<GUI::Components::SpriteButton> _infoButton;
    core::Ref<Progress::Chest> _currentCrate;
};

} // namespace Tarvok::Emvironments::Base
