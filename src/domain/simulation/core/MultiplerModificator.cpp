/*
 * Keeps named factors in a list and publishes their combined value through one setter. Add and
 * Remove edit the list, then RecalculateValue rebuilds the result from 1, so no rounding error
 * builds up over repeated changes.
 */
#include "domain/simulation/core/MultiplerModificator.h"

#include <algorithm>

namespace Tarvok::Battle::Core {

MultiplerModificator::MultiplerModificator(const std::string& name, float initValue, Setter& change)
    : value_(core::Make<Nimbra::Common::ObservableValuePrivate<float>>(name, initValue, _setValueMethod)) {
    // The caller gets the setter too, but a value written with it lasts only until the next
    // recalculation.
    change = _setValueMethod;
}

void MultiplerModificator::Remove(const std::string& name) {
    auto it = std::find_if(_appliedMods.begin(), _appliedMods.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != _appliedMods.end()) _appliedMods.erase(it);
    // Runs even when the name was not found, so an initial value of 2 over an empty stack becomes
    // 1.
    RecalculateValue();
}

void MultyplerModificatorM::Add(const std::string& name, float value) {
    auto it = std::find_if(_appliedMods.begin(), _appliedMods.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != _appliedMods.end()) {
        // Factors under one name merge: 1.5 then 2 are stored as 3, and one Remove takes out both.
        it->second = it->second * value;
    } else {
        _appliedMods.emplace_back(name, value);
    }
    RecalculateValue();
}

void MultyplerModificatorM::RecalculateValue() {
    float result = 1.0f;
    for (const auto& mod : _appliedMods)
        result *= mod.second;
    _setValueMethod(result);
}

void MultyplerModificatorA::Add(const std::string& name, float value) {
    auto it = std::find_if(_appliedMods.begin(), _appliedMods.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != _appliedMods.end()) {
        // Here 0.2 then 0.3 are stored as 0.5, which publishes 1.5.
        it->second = it->second + value;
    } else {
        _appliedMods.emplace_back(name, value);
    }
    RecalculateValue();
}

void MultyplerModificatorA::RecalculateValue() {
    float result = 1.0f;
    for (const auto& mod : _appliedMods)
        result += mod.second;
    _setValueMethod(result);
}

} // namespace Tarvok::Battle::Core
