#pragma once
// A reward shown as an item slot of its rarity, in the form its kind asks for:
// compact (a square with a count or the crate's name) or extended (taller, with a
// title strip, and tier stars for equipment and boosters).
#include "gui/kit/slots/ItemSlot.h"

namespace Tarvok::Progress {
class Reward;
}

namespace Tarvok::Common {

class RewardIconCompact : public ItemSlot {
public:
    static constexpr float kSidePoints = 275.0f;
    static core::Ref<RewardIconCompact> Create(const core::Ref<Progress::Reward>& reward, float scale);

    RewardIconCompact(core::Ref<Progress::Reward> reward, float scale);
    ~RewardIconCompact() override;
    // Crate icons: the picture moves down and the name goes.
    void HideTitle();

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Reward> reward_;
};

class RewardIconExtended : public ItemSlot {
public:
    static constexpr float kHeightPoints = 332.0f;
    static constexpr const char* kUnknownError = "Unknown reward";
    static core::Ref<RewardIconExtended> Create(const core::Ref<Progress::Reward>& reward, float scaleFactor);

    RewardIconExtended(core::Ref<Progress::Reward> reward, float scale);
    ~RewardIconExtended() override;
    Nimbra::UI::Label& TitleLabel() const { return *titleLabel_; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Reward> reward_;
    core::Ref<Nimbra::UI::TexturedRect> header_;
    core::Ref<Nimbra::UI::Label> titleLabel_;
};

} // namespace Tarvok::Common
