#pragma once
// One observed count at a time, for a block whose resource can change: following a
// new stack lets go of the old one, and the owner's release lets go of the last.
#include "framework/observables/IObservableValueProvider.h"
#include "ui/elements/Element.h"

#include <functional>
#include <memory>

namespace Tarvok::Emvironments::Base {

class CountBinding {
public:
    // Calls `onCount` at once and on every change while `owner` lives.
    void Follow(Nimbra::UI::Element& owner, Nimbra::Common::IObservableValueProvider<int>& source,
                std::function<void(int)> onCount);
    void Release();

private:
    struct State {
        Nimbra::Common::ObservableBinding<int> binding;
        void Release() {
            binding.Release();
            binding = {};
        }
    };
    std::shared_ptr<State> state_;
    bool registered_ = false;
};

} // namespace Tarvok::Emvironments::Base
