#pragma once
// Text that is built from more than one key, or from a record that writes its own
// localized line: the builder runs at once and again after every change of
// language, for as long as the element lives.
#include <functional>

namespace Nimbra::UI {
class Element;
}

namespace Tarvok::GUI {

void FollowLanguage(Nimbra::UI::Element& owner, std::function<void()> apply);

} // namespace Tarvok::GUI
