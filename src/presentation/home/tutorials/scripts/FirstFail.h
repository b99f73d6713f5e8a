#pragma once
// The armour gift on the first map view after any lost battle, the tutorial's included.
#include "presentation/home/tutorials/scripts/GiftScript.h"

namespace Tarvok::GUI::Tutorial {

class FirstFail : public GiftScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::FirstFail;

    explicit FirstFail(TutorialManager& manager);
    bool IsActive() const override;
};

} // namespace Tarvok::GUI::Tutorial
