/*
 * Runs the dialogue that gives the client a session. A new session takes one request, whose answer
 * brings the key and the counters. Continuing one takes two: the server first gives a check code,
 * and the client then returns that code signed with the key it already holds. Each answer handler
 * updates the session data first and raises the state afterwards, so subscribers see the data that
 * goes with the state. A failed answer puts the invalid session back as the current one.
 */
#include "apart/serverapi/SessionManager.h"

#include "apart/serverapi/ServerAPI.h"
#include "core/Log.h"
#include "framework/FApplication.h"
#include "framework/json/DictionaryExtension.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

using DataProcess::DictionaryExtension;

namespace {
using Callback = Events::Delegate<Request&, const ApiResponce&>;

// A missing key would silently make an empty session; the answer is malformed instead.
std::string Required(const core::Json& data, std::string_view key) {
    const core::Json* value = data.Find(key);
    if (!value || !value->IsString()) throw std::runtime_error("answer without \"" + std::string(key) + "\"");
    return std::string(value->AsString());
}
} // namespace

SessionManager::SessionManager(ServerAPI& serverAPI, int32_t protocolVersion)
    : serverAPI_(serverAPI)
    , protocolVersion_(protocolVersion) {
    BaseInits();
}

void SessionManager::BaseInits() {
    // An all-ones user id marks the invalid session. It has no key, so GetSign returns 0 for it,
    // and that is what a request carries before the first session exists.
    invalidSession_ = SessionData{~uint64_t{0}, {}, {}, 0, 0};
    currentSessionData_ = invalidSession_;
    sessionToContinue_ = invalidSession_;
}

void SessionManager::StartNewSession_Anonimus() {
    core::Log::Message("StartNewSession_Anonimus");
    StartNewSession(BeginSessionMethod::anonimus, {RequestParams("deviceID", serverAPI_.config().deviceID)});
}

void SessionManager::StartNewSession_PlatformGames(const std::string& authCode) {
    core::Log::Message("StartNewSession_PlatformGames");
    StartNewSession(BeginSessionMethod::platformGames, {RequestParams("authCode", authCode)});
}

void SessionManager::StartNewSession(BeginSessionMethod method, std::vector<RequestParams> methodParams) {
    std::vector<RequestParams> params = std::move(methodParams);
    // These members go with every start method, after the ones that belong to the method itself.
    params.emplace_back("method", static_cast<int32_t>(method));
    params.emplace_back("engineVersion", serverAPI_.config().engineVersion);
    params.emplace_back("platform", CLIENT_PLATFORM);
    params.emplace_back("protocol", protocolVersion_);
    // While the connection is down, Execute returns the shared failed request, whose callbacks
    // never run, so no session state is raised for this attempt.
    serverAPI_.Execute("system.StartNewSession", std::move(params))
        ->callback.Add(Callback(&anchor_, [this](Request&, const ApiResponce& r) { OnStarted(r); }));
}

void SessionManager::OnStarted(const ApiResponce& responce) {
    core::Log::Message("Get Session callback! " + CodeName(responce.stateCode));
    if (responce.stateCode != 0) {
        ProcessCommonErrors(responce.stateCode, SessionState::startFailed);
        return;
    }
    const core::Json& data = responce.data;
    // The key is read before anything is changed, so an answer without it throws with the clock
    // and the current session untouched.
    std::string key = Required(data, "secureCode");
    FApplication::Time().SetServerTime(DictionaryExtension::GetInt(data, "serverTime"));
    currentSessionData_ = SessionData::Make(DictionaryExtension::GetUInt64(data, "userID"), std::move(key),
                                            DictionaryExtension::GetUInt64(data, "requestID"),
                                            DictionaryExtension::GetInt(data, "commandID"));
    // Set before the state is raised, so a subscriber that reacts by asking sessionDataReady gets
    // true.
    sessionDataReady_ = true;
    Raise(SessionState::ready);
}

void SessionManager::ContinueSession(SessionData sessisonData) {
    // The session is only a candidate here. The current one stays in place and signs this request
    // and the next, until the server accepts the candidate.
    sessionToContinue_ = std::move(sessisonData);
    serverAPI_.Execute("system.GetSessionCheckCode", {})
        ->callback.Add(Callback(&anchor_, [this](Request&, const ApiResponce& r) { OnCheckCode(r); }));
}

void SessionManager::OnCheckCode(const ApiResponce& responce) {
    core::Log::Message("Get Session CheckCode callback! " + CodeName(responce.stateCode));
    if (responce.stateCode != 0) {
        ProcessCommonErrors(responce.stateCode, SessionState::updateFailed);
        return;
    }
    // The check code is put in the place of the request id so that GetSign covers it. This shows
    // the server that the client holds the key without sending the key itself. With a check code
    // of 900, authCode is the signature over the user id and 900.
    sessionToContinue_.requestID = DictionaryExtension::GetUInt64(responce.data, "requestCode");
    const uint64_t authCode = sessionToContinue_.GetSign();
    std::vector<RequestParams> params;
    params.emplace_back("userID", sessionToContinue_.userID);
    params.emplace_back("authCode", authCode);
    params.emplace_back("requestTime", DictionaryExtension::GetUInt64(responce.data, "requestTime"));
    params.emplace_back("engineVersion", serverAPI_.config().engineVersion);
    params.emplace_back("platform", CLIENT_PLATFORM);
    params.emplace_back("protocol", protocolVersion_);
    serverAPI_.Execute("system.ContinueSession", std::move(params))
        ->callback.Add(Callback(&anchor_, [this](Request&, const ApiResponce& r) { OnContinued(r); }));
}

void SessionManager::OnContinued(const ApiResponce& responce) {
    core::Log::Message("update session colback " + std::to_string(responce.stateCode));
    const auto code = static_cast<ApiSystemResponceCode>(responce.stateCode);
    // Either code means the server will not take this session again, so the candidate is dropped
    // as well. Other failures keep it in sessionToContinue_.
    if (code == ApiSystemResponceCode::session_validationFailed ||
        code == ApiSystemResponceCode::session_notExisted) {
        currentSessionData_ = invalidSession_;
        sessionToContinue_ = invalidSession_;
        Raise(SessionState::invalid);
        return;
    }
    if (responce.stateCode != 0) {
        ProcessCommonErrors(responce.stateCode, SessionState::updateFailed);
        return;
    }
    FApplication::Time().SetServerTime(DictionaryExtension::GetInt(responce.data, "serverTime"));
    // The check code must give way to the server's counter before the session becomes current.
    // After a check code of 900 and an answer with requestID 12, the next request is signed and
    // sent as 12, not 901.
    sessionToContinue_.requestID = DictionaryExtension::GetUInt64(responce.data, "requestID");
    sessionToContinue_.commandID = DictionaryExtension::GetInt(responce.data, "commandID");
    currentSessionData_ = sessionToContinue_;
    sessionToContinue_ = invalidSession_;
    sessionDataReady_ = true;
    Raise(SessionState::updated);
}

// Three codes have a state of their own, whichever step failed; any other code raises the state
// the caller names. The same unknown code is thus startFailed from OnStarted and updateFailed from
// the two continue steps. The candidate session is left alone.
void SessionManager::ProcessCommonErrors(int32_t code, SessionState failure) {
    currentSessionData_ = invalidSession_;
    switch (static_cast<ApiSystemResponceCode>(code)) {
    case ApiSystemResponceCode::error_serverPrepairing:
        Raise(SessionState::serverStarting);
        break;
    case ApiSystemResponceCode::error_serverStoped:
        Raise(SessionState::serverStoped);
        break;
    case ApiSystemResponceCode::session_needUpdate:
        Raise(SessionState::needUpdate);
        break;
    default:
        Raise(failure);
    }
}

// Installs a session obtained elsewhere without asking the server, and raises ready just as a
// started one does.
void SessionManager::ChangeSessionData(uint64_t userID, const std::string& secretKey, uint64_t requestID,
                                       int32_t commandID) {
    currentSessionData_ = SessionData::Make(userID, secretKey, requestID, commandID);
    sessionDataReady_ = true;
    Raise(SessionState::ready);
}

// Subscribers get a reference to the current session, so callers must finish changing it before
// raising.
void SessionManager::Raise(SessionState state) { stateChanged.Invoke(state, currentSessionData_); }

} // namespace Nimbra::Network::ServerApi
