#pragma once
// One diagnostic report: a header, a content, a level and a group ("Common" for most).
#include <string>

namespace Nimbra::Develop {

enum class ReportLevel { log = 1, warning = 2, error = 3, critical = 4 };

struct Report {
    Report() = default;
    Report(std::string g, std::string h, std::string c, ReportLevel l)
        : header(std::move(h))
        , content(std::move(c))
        , level(l)
        , group(std::move(g)) {}
    std::string header;
    std::string content;
    ReportLevel level = ReportLevel::log;
    std::string group;
    bool Empty() const { return header.empty() && content.empty() && group.empty(); }
};

} // namespace Nimbra::Develop
