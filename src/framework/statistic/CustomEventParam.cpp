/*
 * Holds one named event parameter, whose constructor fixes its kind, and writes it as a JSON
 * member. AppendMember adds no braces around the member, so the caller supplies them, and it calls
 * itself for nested parameters.
 */
#include "framework/statistic/CustomEventParam.h"

#include "core/json/JsonWriter.h"
#include "core/text/NumberText.h"

namespace Nimbra::Statistic {

CustomEventParam::CustomEventParam(std::string n, std::string t)
    : name(std::move(n))
    , kind(Kind::Text)
    , text(std::move(t)) {}
// Without this overload a string literal would convert to bool rather than std::string. The
// pointer must not be null.
CustomEventParam::CustomEventParam(std::string n, const char* t)
    : CustomEventParam(std::move(n), std::string(t)) {}
CustomEventParam::CustomEventParam(std::string n, int64_t i)
    : name(std::move(n))
    , kind(Kind::Integer)
    , integer(i) {}
CustomEventParam::CustomEventParam(std::string n, double d)
    : name(std::move(n))
    , kind(Kind::Float)
    , number(d) {}
// 0.1f widens to about 0.10000000149 as a double; isFloat32 makes AppendMember narrow it back
// before formatting.
CustomEventParam::CustomEventParam(std::string n, float f)
    : name(std::move(n))
    , kind(Kind::Float)
    , number(f)
    , isFloat32(true) {}
CustomEventParam::CustomEventParam(std::string n, bool b)
    : name(std::move(n))
    , kind(Kind::Boolean)
    , flag(b) {}
// The size must be read before the list is moved, so the class has to declare kind ahead of
// children. An empty list is a List and writes [].
CustomEventParam::CustomEventParam(std::string n, std::vector<CustomEventParam> list)
    : name(std::move(n))
    , kind(list.size() == 1 ? Kind::Child : Kind::List)
    , children(std::move(list)) {}

void CustomEventParam::AppendMember(std::string& out) const {
    core::AppendJsonString(out, name);
    out += ':';
    switch (kind) {
    case Kind::None:
        out += "\"\"";
        break;
    case Kind::Text:
        core::AppendJsonString(out, text);
        break;
    case Kind::Integer:
        // Numbers go out as quoted text: 3 under "level" becomes "level":"3".
        core::AppendJsonString(out, std::to_string(integer));
        break;
    case Kind::Float:
        core::AppendJsonString(out, isFloat32 ? core::FloatToText(static_cast<float>(number))
                                              : core::DoubleToText(number));
        break;
    case Kind::Boolean:
        core::AppendJsonString(out, flag ? "True" : "False");
        break;
    case Kind::Child:
        out += '{';
        // Child is set only for a list of exactly one, so front() exists.
        children.front().AppendMember(out);
        out += '}';
        break;
    case Kind::List:
        out += '[';
        for (size_t i = 0; i < children.size(); ++i) {
            if (i) out += ',';
            out += '{';
            children[i].AppendMember(out);
            out += '}';
        }
        out += ']';
        break;
    }
}

} // namespace Nimbra::Statistic
