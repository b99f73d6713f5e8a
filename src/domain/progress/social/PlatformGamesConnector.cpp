/*
 * Signs the player in through the games client or, in the Moked class, through timers that answer
 * with a fixed user id. Both ways end in Authentificated, and the callbacks hold the connector
 * weakly, so a pending one doesn't keep it alive.
 */
#include "domain/progress/social/PlatformGamesConnector.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "services/cloud/ISaveGamesClient.h"

namespace Tarvok::Progress {

using Nimbra::Common::Timer;

PlatformGamesConnector::PlatformGamesConnector(core::Ref<Nimbra::CloudSave::ISaveGamesClient> client)
    : SocialConnector(SocialID::PlatformGames)
    , client_(std::move(client)) {}

PlatformGamesConnector::~PlatformGamesConnector() = default;

void PlatformGamesConnector::Restore() {
    // Starts no sign-in of its own: it needs a client already signed in and a user id already
    // known, tested before it is dereferenced.
    if (client_ && client_->IsSignedIn() && UserID()) Authentificated(*UserID());
}

void PlatformGamesConnector::Login() {
    if (!client_) return;
    // The answer may come after the profile that owns the connector is gone.
    client_->Authenticate(
        core::Weakly(this, [](PlatformGamesConnector& self, bool ok, const std::string& user) {
            // A refused sign-in is dropped here, leaving whatever user the connector already had.
            if (ok) self.Authentificated(user);
        }));
}

void PlatformGamesConnector_Moked::Restore() {
    Timer::Create(
        10.0f, core::Weakly(this, [](PlatformGamesConnector_Moked& self) { self.Authentificated(kUserID); }),
        "Restore");
}

void PlatformGamesConnector_Moked::Login() {
    Timer::Create(
        2.0f, core::Weakly(this, [](PlatformGamesConnector_Moked& self) { self.Authentificated(kUserID); }),
        "Login");
}

void PlatformGamesConnector_Moked::Logout() {
    Timer::Create(2.0f, core::Weakly(this, [](PlatformGamesConnector_Moked& self) { self.Unbinded(); }),
                  "Login");
}

} // namespace Tarvok::Progress
