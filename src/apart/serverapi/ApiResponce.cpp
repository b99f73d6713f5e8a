/*
 * Parses a server message into its request id, status, data and events, and names the known status
 * codes for display. A message with a request id of zero or more is an answer and must carry a
 * status; a negative one skips that part and brings just its events. Whatever the message leaves
 * out keeps the default of the result object.
 */
#include "apart/serverapi/ApiResponce.h"

#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

using DataProcess::DictionaryExtension;

std::string CodeName(int32_t code) {
    // The enum has a fixed underlying type, so casting an unlisted number is well defined; it
    // matches no case and falls through to the text of the number.
    switch (static_cast<ApiSystemResponceCode>(code)) {
    case ApiSystemResponceCode::success:
        return "success";
    case ApiSystemResponceCode::session_needUpdate:
        return "session_needUpdate";
    case ApiSystemResponceCode::session_validationFailed:
        return "session_validationFailed";
    case ApiSystemResponceCode::session_notExisted:
        return "session_notExisted";
    case ApiSystemResponceCode::session_tryLater:
        return "session_tryLater";
    case ApiSystemResponceCode::session_codeExpired:
        return "session_codeExpired";
    case ApiSystemResponceCode::session_auth_alreadyBinded:
        return "session_auth_alreadyBinded";
    case ApiSystemResponceCode::session_auth_otherUserBinded:
        return "session_auth_otherUserBinded";
    case ApiSystemResponceCode::command_notExists:
        return "command_notExists";
    case ApiSystemResponceCode::command_notConsistent:
        return "command_notConsistent";
    case ApiSystemResponceCode::error_internal:
        return "error_internal";
    case ApiSystemResponceCode::error_badRequest:
        return "error_badRequest";
    case ApiSystemResponceCode::error_serverStoped:
        return "error_serverStoped";
    case ApiSystemResponceCode::error_unknownMethod:
        return "error_unknownMethod";
    case ApiSystemResponceCode::error_serverPrepairing:
        return "error_serverPrepairing";
    case ApiSystemResponceCode::error_permissionDenied:
        return "error_permissionDenied";
    }
    return std::to_string(code);
}

ApiResponce ApiResponce::Parce(std::string_view json) {
    core::Json root = DataProcess::Json::Parse(json);
    if (!root.IsObject()) throw std::runtime_error("Responce parce error ");
    ApiResponce responce;
    // A missing reqId reads as 0, so such a message counts as an answer and needs a status.
    responce.requestId = DictionaryExtension::GetInt(root, "reqId", 0);
    if (responce.requestId >= 0) {
        core::Json status = root.Get("status");
        if (!status.IsObject()) throw std::runtime_error("Responce parce error: no \"status\"");
        responce.stateCode = DictionaryExtension::GetInt(status, "code", 0);
        // Read for failures alone; on code 0 the error stays empty.
        if (responce.stateCode != 0) responce.error = DictionaryExtension::GetString(status, "error");
        core::Json data = root.Get("responce");
        // Otherwise data remains the empty object it was created with, so readers need no null
        // check.
        if (data.IsObject()) responce.data = data;
    }
    // Outside the branch above, because an answer can carry events as well.
    core::Json events = root.Get("events");
    if (events.IsArray()) responce.events = events;
    return responce;
}

} // namespace Nimbra::Network::ServerApi
