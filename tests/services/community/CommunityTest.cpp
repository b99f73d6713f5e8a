/*
 * Checks the community manager's start and the connection state a provider publishes. NoCommunity
 * is a provider whose connection attempts fail at once, so the failure path runs without a
 * network.
 */
#include "services/community/CommunityProvider.h"

#include <gtest/gtest.h>

namespace {
using namespace Nimbra::Community;

class NoCommunity : public CommunityProvider {
public:
    NoCommunity()
        : CommunityProvider(CommunityProviderID::socialNetwork) {}
    void Connect(std::function<void(ConenctionSuccess&)>,
                 std::function<void(ConenctionFailed&)> onFailed) override {
        // The event is a local passed by reference, so a handler must not keep it after the call.
        ConenctionFailed failed;
        onFailed(failed);
    }
};

TEST(CommunityTest, TheManagerStartsEmptyAndAProviderPublishesItsConnection) {
    // Added before Init to show that Init empties the list.
    CommunityManager::connectors().push_back(core::Make<NoCommunity>());
    CommunityManager::Init();
    EXPECT_TRUE(CommunityManager::connectors().empty());
    EXPECT_FALSE(CommunityManager::inited()) << "no provider kind exists to initialise";

    auto provider = core::Make<NoCommunity>();
    EXPECT_EQ(provider->isConnected().Name(), "ov.communityProvider.socialNetwork");
    std::vector<bool> heard;
    provider->isConnected().BindObserver(
        [&](Nimbra::Common::ObservableValueChanged<bool>& change) { heard.push_back(change.Value()); });
    provider->SetConencted(true);
    provider->SetConencted(false);
    // The first false comes from binding, which reports the current value at once; the other two
    // follow the changes.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    std::string failure;
    provider->Connect({}, [&](ConenctionFailed& e) { failure = e.Name(); });
    EXPECT_EQ(failure, "ConenctionFailed");
}

} // namespace
