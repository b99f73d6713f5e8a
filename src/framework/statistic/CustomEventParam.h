#pragma once
// One analytics parameter: a name with no value, a scalar, one child or a list of
// children. A list given with exactly one child keeps that child as a single value.
#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra::Statistic {

class CustomEventParam {
public:
    enum class Kind { None, Text, Integer, Float, Boolean, Child, List };

    CustomEventParam() = default;
    CustomEventParam(std::string name)
        : name(std::move(name)) {}
    CustomEventParam(std::string name, std::string text);
    CustomEventParam(std::string name, const char* text);
    CustomEventParam(std::string name, int64_t integer);
    CustomEventParam(std::string name, int integer)
        : CustomEventParam(std::move(name), int64_t{integer}) {}
    CustomEventParam(std::string name, double number);
    CustomEventParam(std::string name, float number);
    CustomEventParam(std::string name, bool flag);
    CustomEventParam(std::string name, std::vector<CustomEventParam> children);

    std::string name;
    Kind kind = Kind::None;
    std::string text;
    int64_t integer = 0;
    double number = 0;
    bool isFloat32 = false;
    bool flag = false;
    // The single child (kind Child) or the list (kind List).
    std::vector<CustomEventParam> children;

    // The parameter as a JSON member: "name":value, the way the analytics service takes it.
    void AppendMember(std::string& out) const;
};

} // namespace Nimbra::Statistic
