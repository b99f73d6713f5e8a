#pragma once
// The one door through which JSON text is parsed and value trees are encoded.
#include "core/json/Json.h"

#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

class Json {
public:
    // Empty text gives null; malformed text gives null and, when asked, the reason
    // with its line and column.
    static core::Json Parse(std::string_view text, std::string* error = nullptr);
    static std::string Encode(const core::Json& value, bool multyline = false);
    static void Encode(std::string& buffer, const core::Json& value, bool multyline = false);
};

} // namespace Nimbra::DataProcess
