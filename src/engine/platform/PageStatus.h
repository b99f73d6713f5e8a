#pragma once
// A line of status the browser page can read (which screen is up, and so on), and
// questions it may ask (where a named button is), for whoever drives the page from
// outside: its tests and benches. Other platforms have no page and keep nothing.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// False where nobody can read the status, so callers need not build it.
bool PageStatusWanted();
void SetPageStatus(std::string_view status);

// Answers the page's questions; an empty answer means "not known".
using PageQuery = std::function<std::string(std::string_view question)>;
void SetPageQuery(PageQuery query);

} // namespace engine
