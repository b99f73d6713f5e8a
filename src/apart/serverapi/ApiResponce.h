#pragma once
// One parsed server message: the request it answers (negative for none), the status,
// the result data and the server's events.
#include "core/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbra::Network::ServerApi {

enum class ApiSystemResponceCode : int32_t {
    success = 0,
    session_needUpdate = 20,
    session_validationFailed = 21,
    session_notExisted = 22,
    session_tryLater = 23,
    session_codeExpired = 24,
    session_auth_alreadyBinded = 40,
    session_auth_otherUserBinded = 41,
    command_notExists = 101,
    command_notConsistent = 102,
    error_internal = 401,
    error_badRequest = 402,
    error_serverStoped = 403,
    error_unknownMethod = 404,
    error_serverPrepairing = 405,
    error_permissionDenied = 406,
};
// The member's name, or the number for a code outside the list.
std::string CodeName(int32_t code);

class ApiResponce {
public:
    int32_t requestId = 0;
    int32_t stateCode = 0;
    core::Json data = core::Json::NewObject();
    // A list, or null when the message has none.
    core::Json events;
    std::string error;

    // Throws std::runtime_error on a text that is not a JSON object, or an answer
    // without its "status".
    static ApiResponce Parce(std::string_view json);
};

} // namespace Nimbra::Network::ServerApi
