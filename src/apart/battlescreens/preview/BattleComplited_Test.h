#pragma once
// The completed screen with sample content and no battle behind it, for looking at
// the screen on its own: the sample rewards, then the results, which lead on to the
// difficulty-unlock page, whose OK starts the preview again a second later.
#include "apart/battlescreens/preview/UnlockLevelDifficulityBlock.h"
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/ResultTitle.h"

namespace Tarvok::Emvironments::Battle {

class BattleComplited_Test : public Nimbra::UI::QuadApi<BattleComplited_Test> {
public:
    static constexpr int kRestartDepth = 800;

    void Get();
    void CheckUnlockDifficulty();
    void Exit();

    ResultsBlock* Results() const { return _questBlock.Get(); }
    RewadsBlock* Rewards() const { return _rewadsBlock.Get(); }
    UnlockLevelDifficulityBlock* Unlock() const { return _unlockLevelDifficulityBlock.Get(); }

protected:
    void SetUp() override;

private:
    void StartResults();

    core::Ref<ResultsBlock> _questBlock;
    core::Ref<RewadsBlock> _rewadsBlock;
    ResultTitle _title;
    core::Ref<UnlockLevelDifficulityBlock> _unlockLevelDifficulityBlock;
};

} // namespace Tarvok::Emvironments::Battle
