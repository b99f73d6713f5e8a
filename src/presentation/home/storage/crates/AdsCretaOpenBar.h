#pragma once
// The open bar of the advert slot: while the slot is ready, a button that opens its
// crate after a completed rewarded advert; while it cools down, a count-down to the
// next free crate. An advert that ends after the bar has gone still grants its crate.
#include "presentation/home/storage/crates/CretaOpenBar.h"

namespace Tarvok::Progress {
class AdsIntervalSlot;
}
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}
namespace Nimbra::Advertisement {
enum class VideoViewResult;
}

namespace Tarvok::Emvironments::Base {

class AdsCrateOpenButton;

class AdsCretaOpenBar : public Nimbra::UI::Chain<AdsCretaOpenBar, CretaOpenBar> {
public:
    static constexpr const char* PLACING_NAME = "FreeChestSlot";
    static constexpr const char* kOpenSource = "crate.ads";

    explicit AdsCretaOpenBar(Progress::AdsIntervalSlot& slot);
    ~AdsCretaOpenBar() override;

    void SlotReady(bool ready);
    void ShowAds();
    // Opens the slot's crate, grants it and shows it; the bar need not exist.
    static void OpenChest(Progress::AdsIntervalSlot& slot);

    AdsCrateOpenButton& adsOpen() const { return *_adsOpen.Get(); }
    GUI::Helpers::ExpireTimer& timer() const { return *_timer.Get(); }
    bool ready() const { return _ready; }

protected:
    void SetUp() override;
    void ShowAction() override;

private:
    void AdvertEnded(Nimbra::Advertisement::VideoViewResult result);

    core::Ref<Progress::AdsIntervalSlot> _adsSlot;
    core::Ref<AdsCrateOpenButton> _adsOpen;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
    bool _ready = false;
};

} // namespace Tarvok::Emvironments::Base
