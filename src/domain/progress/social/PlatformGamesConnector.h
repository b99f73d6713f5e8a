#pragma once
// The connector of the platform's games service: signing in runs the service's
// interactive sign-in. PlatformGamesConnector_Moked answers from timers instead, for
// trying the sign-in panel without a service.
#include "core/Ref.h"
#include "domain/progress/social/SocialConnector.h"

namespace Nimbra::CloudSave {
class ISaveGamesClient;
}

namespace Tarvok::Progress {

class PlatformGamesConnector : public SocialConnector {
public:
    // The client may be empty: signing in then changes nothing.
    explicit PlatformGamesConnector(core::Ref<Nimbra::CloudSave::ISaveGamesClient> client);
    ~PlatformGamesConnector() override;

    // A remembered account that the service still holds signed in is connected
    // again, so the panel shows what the cloud copy does.
    void Restore() override;
    void Login() override;
    void Logout() override {}

private:
    core::Ref<Nimbra::CloudSave::ISaveGamesClient> client_;
};

class PlatformGamesConnector_Moked : public SocialConnector {
public:
    static constexpr const char* kUserID = "mokedUserID";

    PlatformGamesConnector_Moked()
        : SocialConnector(SocialID::PlatformGames) {}

    void Restore() override;
    void Login() override;
    void Logout() override;
};

} // namespace Tarvok::Progress
