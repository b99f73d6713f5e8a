#pragma once
// The screen of a won battle: a title with the level's name, the rewards page when
// the battle collected rewards, then the results page. Its OK credits the stars,
// grants the rewards into the progress, calls the creator's callbacks and offers the
// interstitial, whose result pops the battle environment.
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/ResultExit.h"
#include "presentation/battlescreens/results/ResultTitle.h"

namespace Tarvok::Emvironments::Battle {

class BattleComplited : public Nimbra::UI::QuadApi<BattleComplited> {
public:
    static constexpr int kDepth = 100;

    BattleComplited(Tarvok::Battle::FrontEnd::LevelFrontEnd& level, const ResultCallbacks& onComplited);
    ~BattleComplited() override;

    void Get();
    void Exit();

    ResultsBlock* Results() const { return _questBlock.Get(); }
    RewadsBlock* Rewards() const { return _rewadsBlock.Get(); }
    Nimbra::UI::Label& levelName() const { return _title.LevelName(); }

protected:
    void SetUp() override;
    // The creator's callbacks may hold its windows: they go with the screen.
    void OnRelease() override;

private:
    void CreateTitle();
    void ShowBack();
    void ShowTitle();

    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    ResultCallbacks onComplited;
    core::Ref<ResultsBlock> _questBlock;
    core::Ref<RewadsBlock> _rewadsBlock;
    ResultTitle _title;
    bool _exited = false;
};

} // namespace Tarvok::Emvironments::Battle
