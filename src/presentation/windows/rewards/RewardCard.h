#pragma once
// The face of one reward on a 3-D card: name, rarity, picture and a description line,
// drawn by the reward scene's own camera (every element is 3-D, in one render layer).
// Create picks the card of the reward's kind; each kind adds its details. A card only
// shows: it never changes the reward or the profile. A picture from a card model is a
// small scope of its own, which the card destroys with itself.
#include "core/Ref.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace engine {
class SceneObject;
}
namespace Nimbra::UI {
class Atlas;
}
namespace Tarvok::Common {
class LazyTexture;
}
namespace Tarvok::Progress {
class Reward;
enum class ItemTier : int32_t;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Components {

class RewardCard : public Nimbra::UI::Chain<RewardCard, Nimbra::UI::Rect> {
public:
    static constexpr const char* kThumbScope = "RenderScopes/Thumbs/CardHeader";
    static constexpr const char* kNoDescripterError = "Scope not countained conponent 'TumbsScopeDescripter'";
    static constexpr const char* kFitStepName = "nameLabel edit font size";
    static constexpr float kNameSize = 0.85f;
    static constexpr float kNameTop = 6.86f;
    static constexpr float kNameMaxWidth = 7.1f;

    // The card of the reward's kind, not yet attached; empty for no reward, a kind
    // without a card, or equipment whose template is missing or of another class.
    static core::Ref<RewardCard> Create(const core::Ref<Progress::Reward>& reward, int layer);

    RewardCard(core::Ref<Progress::Reward> reward, int layer);
    ~RewardCard() override;

    // Marks the element 3-D, in the card's layer, cropped to the card.
    void ProcessElement(Nimbra::UI::Element& target) const;
    // The name fitted to the card's width: a wider label gets a smaller size, moved
    // down by the space it gave up.
    static void FitName(Nimbra::UI::Label& label);

    const Progress::Reward& reward() const { return *reward_; }
    int Layer() const { return layer_; }
    Nimbra::UI::Label& nameLabel() const { return *nameLabel_; }
    Nimbra::UI::Label& rarityLabel() const { return *rarityLabel_; }
    Nimbra::UI::Label& descriptionLabel() const { return *descriptionLabel_; }
    Nimbra::UI::TexturedRect& picture() const { return *picture_; }
    engine::SceneObject* scope() const { return _scopeGO.Get(); }

protected:
    void SetUp() override;
    void OnRemove() override;

    // A label of the main font in the card's units, prepared and appended.
    Nimbra::UI::Label& AddLabel(float size, Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign valign,
                                const std::string& style);
    Nimbra::UI::TexturedRect& AddQuad(const Nimbra::UI::AtlasSprite& sprite, float scale,
                                      const std::string& style, const std::string& name);
    // The description as the reward's, in capitals.
    void ShowDescription();
    // A count of 2 or more in the card's corner.
    void AddCountLabel(int count, bool withCross);
    void AddDurationLabel(int seconds);

    Progress::ItemTier itemTier() const { return itemTier_; }
    void itemTier(Progress::ItemTier tier) { itemTier_ = tier; }
    int level() const { return level_; }
    Nimbra::UI::Atlas& atlasItems() const { return *atlasItems_; }

private:
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, Nimbra::UI::TexturedRect& target,
                 const std::string& thumbModel);
    void CreateScope(Nimbra::UI::TexturedRect& target, const std::string& thumbModel);
    void RemoveScope();

    core::Ref<Progress::Reward> reward_;
    int layer_;
    int level_ = 1;
    Progress::ItemTier itemTier_;
    Nimbra::UI::Atlas* atlasItems_ = nullptr;
    core::Ref<Nimbra::UI::Label> nameLabel_, rarityLabel_, descriptionLabel_;
    core::Ref<Nimbra::UI::TexturedRect> picture_;
    core::Ref<engine::SceneObject> _scopeGO;
};

} // namespace Tarvok::GUI::Components
