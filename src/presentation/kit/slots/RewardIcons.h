#pragma once
// A reward shown as an item slot of its rarity, in the form its kind asks for:
// compact (a square with a count or the crate's name) or extended (taller, with a
// title strip, and tier stars for equipment and boosters). The factories pick the
// kind by the reward's class; each kind adds what it shows to the common slot.
#include "presentation/kit/slots/ItemSlot.h"

namespace Tarvok::Progress {
class Reward;
class Reward_Resources;
class Reward_Crate;
class Reward_Gold;
class Reward_Stars;
class Reward_Equipment;
class Reward_Plane;
class Reward_Booster;
} // namespace Tarvok::Progress

namespace Tarvok::Common {

// The count of an amount reward on its slot.
void ShowRewardAmount(ItemSlot& slot, const Progress::Reward& reward);

class RewardIconCompact : public ItemSlot {
public:
    static constexpr float kSidePoints = 275.0f;
    static core::Ref<RewardIconCompact> Create(const core::Ref<Progress::Reward>& reward, float scale);

    ~RewardIconCompact() override = 0;

protected:
    RewardIconCompact(core::Ref<Progress::Reward> reward, float scale);
    void SetUp() override;

    core::Ref<Progress::Reward> _reward;
};

// Resources, gold and stars show their range, or one number, in either form.
template <class Icon, class Kind>
class AmountRewardIcon : public Icon {
public:
    AmountRewardIcon(core::Ref<Kind> reward, float scale)
        : Icon(std::move(reward), scale) {}

protected:
    void SetUp() override {
        Icon::SetUp();
        ShowRewardAmount(*this, *this->_reward);
    }
};

class RewardIconCompact_Resorces : public AmountRewardIcon<RewardIconCompact, Progress::Reward_Resources> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

class RewardIconCompact_Gold : public AmountRewardIcon<RewardIconCompact, Progress::Reward_Gold> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

class RewardIconCompact_Stars : public AmountRewardIcon<RewardIconCompact, Progress::Reward_Stars> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

// The crate's name under its picture, with the count in front when there are several.
class RewardIconCompact_Crate : public RewardIconCompact {
public:
    RewardIconCompact_Crate(core::Ref<Progress::Reward_Crate> reward, float scale);
    // The picture moves down and the name goes.
    void HideTitle();

protected:
    void SetUp() override;
};

// Any other kind: the picture alone.
class RewardIconCompact_Default : public RewardIconCompact {
public:
    RewardIconCompact_Default(core::Ref<Progress::Reward> reward, float scale)
        : RewardIconCompact(std::move(reward), scale) {}
};

class RewardIconExtended : public ItemSlot {
public:
    static constexpr float kHeightPoints = 332.0f;
    static constexpr const char* kUnknownError = "Unknown reward";
    static core::Ref<RewardIconExtended> Create(const core::Ref<Progress::Reward>& reward, float scaleFactor);

    ~RewardIconExtended() override = 0;
    Nimbra::UI::Label& TitleLabel() const { return *_titleLabel; }

protected:
    RewardIconExtended(core::Ref<Progress::Reward> reward, float scale);
    void SetUp() override;
    // Item and jet titles start at the left, leaving the right to the stars.
    void AlignTitleLeft();

    core::Ref<Progress::Reward> _reward;

private:
    core::Ref<Nimbra::UI::TexturedRect> header_;
    core::Ref<Nimbra::UI::Label> _titleLabel;
};

class RewardIconExtended_Resorces : public AmountRewardIcon<RewardIconExtended, Progress::Reward_Resources> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

class RewardIconExtended_Gold : public AmountRewardIcon<RewardIconExtended, Progress::Reward_Gold> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

class RewardIconExtended_Stars : public AmountRewardIcon<RewardIconExtended, Progress::Reward_Stars> {
public:
    using AmountRewardIcon::AmountRewardIcon;
};

class RewardIconExtended_Crate : public RewardIconExtended {
public:
    RewardIconExtended_Crate(core::Ref<Progress::Reward_Crate> reward, float scale);

protected:
    void SetUp() override;
};

// Equipment and boosters: the title at the left and the tier's stars at the right.
class RewardIconExtended_Equipment : public RewardIconExtended {
public:
    RewardIconExtended_Equipment(core::Ref<Progress::Reward_Equipment> reward, float scale);

protected:
    void SetUp() override;
};

class RewardIconExtended_Booster : public RewardIconExtended {
public:
    RewardIconExtended_Booster(core::Ref<Progress::Reward_Booster> reward, float scale);

protected:
    void SetUp() override;
};

class RewardIconExtended_Plane : public RewardIconExtended {
public:
    RewardIconExtended_Plane(core::Ref<Progress::Reward_Plane> reward, float scale);

protected:
    void SetUp() override;
};

// Any other kind: the picture and the title, always at scale 1.
class RewardIconExtended_Default : public RewardIconExtended {
public:
    explicit RewardIconExtended_Default(core::Ref<Progress::Reward> reward)
        : RewardIconExtended(std::move(reward), 1.0f) {}
};

} // namespace Tarvok::Common
