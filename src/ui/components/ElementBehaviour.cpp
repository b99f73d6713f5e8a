/*
 * Keeps the one shared instance of each behaviour type in a registry that ElementBehaviour::Get
 * fills on demand, and gives each AddToElement form a default body that throws.
 */
#include "ui/components/ElementBehaviour.h"

#include "core/Statics.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace Nimbra::UI {

namespace {
std::unordered_map<std::type_index, std::unique_ptr<ElementBehaviour>>& Registry() {
    static std::unordered_map<std::type_index, std::unique_ptr<ElementBehaviour>> registry;
    return registry;
}
// Destroys the behaviours, so a reference from Get must not be kept across a reset.
const core::ResetHook kReset([] { Registry().clear(); });

// typeid on a polymorphic reference gives the derived type, so the message names the actual
// behaviour.
[[noreturn]] void Missing(const ElementBehaviour& b, const char* parameters) {
    throw std::logic_error(std::string("behaviour ") + typeid(b).name() +
                           " have not eimplementation of AddToElement(" + parameters + ")");
}
} // namespace

// An unknown type gets a null entry, which Get then fills.
std::unique_ptr<ElementBehaviour>& ElementBehaviour::Slot(std::type_index type) { return Registry()[type]; }

void ElementBehaviour::AddToElement(Element&) { Missing(*this, "Element sender"); }
void ElementBehaviour::AddToElement(Element&, const std::any&) {
    Missing(*this, "Element sender, object param");
}
void ElementBehaviour::AddToElement(Element&, const std::function<void()>&) {
    Missing(*this, "Element sender, Action action");
}
void ElementBehaviour::AddToElement(Element&, const std::function<void()>&, const std::any&) {
    Missing(*this, "Element sender, Action action, object param");
}

} // namespace Nimbra::UI
