/*
 * Declares a small state machine moved on by server answers: a public call sends a request through
 * ServerAPI, and a private handler takes the answer, changes the session data and raises a state.
 * The session in use and the one being continued are held apart, and both fall back to the invalid
 * session.
 */
#pragma once
// Opens, continues and keeps the game server session whose credentials every request
// carries, and tells its subscriber about each session state.
#include "apart/serverapi/RequestParams.h"
#include "apart/serverapi/SessionData.h"
#include "core/Lifeline.h"
#include "framework/events/Multicast.h"

#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

// ServerAPI holds a SessionManager by value and its header includes this one, so these names can
// only be declared here.
class ServerAPI;
class Request;
class ApiResponce;

// SessionManager's own handlers do not raise breaked or serverUnreachable; other code can send
// them through SessionChanged.
enum class SessionState {
    invalid = 0,
    ready = 1,
    updated = 2,
    breaked = 3,
    serverStoped = 4,
    serverStarting = 5,
    serverUnreachable = 6,
    startFailed = 7,
    updateFailed = 8,
    needUpdate = 9,
};
// The number itself is sent to the server as "method", so existing values must not be renumbered.
enum class BeginSessionMethod { anonimus = 0, platformGames = 1, gameCenter = 2 };

class SessionManager {
public:
    static constexpr const char* CLIENT_PLATFORM = "android";

    SessionManager(ServerAPI& serverAPI, int32_t protocolVersion);

    void StartNewSession_Anonimus();
    void StartNewSession_PlatformGames(const std::string& authCode);
    void StartNewSession(BeginSessionMethod method, std::vector<RequestParams> methodParams);
    void ContinueSession(SessionData sessisonData);
    void ChangeSessionData(uint64_t userID, const std::string& secretKey, uint64_t requestID,
                           int32_t commandID);
    // Passes on a state with the caller's data; the current session is not changed.
    void SessionChanged(SessionState state, const SessionData& data) { stateChanged.Invoke(state, data); }

    bool sessionDataReady() const { return sessionDataReady_; }
    // Returned for writing because Execute advances the request counter through it.
    SessionData& currentSessionData() { return currentSessionData_; }
    const SessionData& sessionToContinue() const { return sessionToContinue_; }
    const SessionData& invalidSession() const { return invalidSession_; }

    Events::Multicast<SessionState, const SessionData&> stateChanged;

private:
    // The invalid session, which the current one starts as.
    void BaseInits();
    void OnStarted(const ApiResponce& responce);
    void OnCheckCode(const ApiResponce& responce);
    void OnContinued(const ApiResponce& responce);
    void ProcessCommonErrors(int32_t code, SessionState failure);
    void Raise(SessionState state);

    ServerAPI& serverAPI_;
    int32_t protocolVersion_;
    bool sessionDataReady_ = false;
    SessionData currentSessionData_;
    SessionData invalidSession_;
    // Between the two answers of a continue, its requestID holds the check code, not a counter.
    SessionData sessionToContinue_;
    // Server replies outlive a request; they end with this manager.
    core::LifeAnchor anchor_;
};

} // namespace Nimbra::Network::ServerApi
