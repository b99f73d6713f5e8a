#pragma once
// The battle HUD's counters over the front end's player progress: the kill-chain
// indicator, the collected stars, the scroll distance, and the plain text variants of
// the chain and the score. Each follows its observable value from the first one on.
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <array>
#include <string>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

// The chain bar at the top: the tier's word and the kills into the tier.
class ChainState : public Nimbra::UI::Chain<ChainState, Nimbra::UI::Rect> {
public:
    static constexpr float kTrackWidth = 642.0f;
    static constexpr std::array<const char*, 8> kTiersString = {
        "NICE", "FINE", "GOOD", "GREAT", "IMPRESSIVE", "AWESOME", "EXCELLENT", "GODLIKE"};

    explicit ChainState(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);

    void SetTier(int tier);
    void SetProgress(int progress);
    Nimbra::UI::Label& tierLabel() const { return *_tierLabel; }
    Nimbra::UI::Element& progressFill() const { return *_progressStretch; }

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    core::Ref<Nimbra::UI::StretchHorizontal> _progressStretch;
    core::Ref<Nimbra::UI::Label> _tierLabel;
    int _tier = 0;
    int _progress = 0;
};

// The debug form of the chain: "p:{0}/10   Tier:({1})".
class ChainTier : public Nimbra::UI::Chain<ChainTier, Nimbra::UI::Label> {
public:
    explicit ChainTier(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);

protected:
    void SetUp() override;

private:
    void Refresh();
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    int _tier = 0;
    int _progress = 0;
};

// The stars collected so far, on a plate at the left edge.
class StarsCountHolder : public Nimbra::UI::QuadApi<StarsCountHolder> {
public:
    explicit StarsCountHolder(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    Nimbra::UI::Label& countLabel() const { return *_countLabel; }

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    core::Ref<Nimbra::UI::Label> _countLabel;
};

// The score as plain text at the top.
class ScoresCounter : public Nimbra::UI::Chain<ScoresCounter, Nimbra::UI::Label> {
public:
    explicit ScoresCounter(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
};

// The scroll distance, read every frame, at the bottom right.
class ScrollingCounter : public Nimbra::UI::Chain<ScrollingCounter, Nimbra::UI::Label> {
public:
    explicit ScrollingCounter(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _levelFront;
    int _shown = -1;
};

} // namespace Tarvok::Emvironments::Battle
