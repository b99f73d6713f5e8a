#pragma once
// The releasables registered on an element, released in order when it is removed.
#include "core/List.h"
#include "ui/components/ElementComponent.h"

#include <functional>
#include <memory>

namespace Nimbra::UI {

class UsingCollection : public ElementComponent {
public:
    void Add(std::shared_ptr<IRelieasable> releasable) { usings_.push_back(std::move(releasable)); }
    void ReleaseAll();
    int Count() const { return usings_.Count(); }

    void BindAction(Element&) override {}
    void RemoveAction() override { ReleaseAll(); }

private:
    core::List<std::shared_ptr<IRelieasable>> usings_;
};

// A releasable made of a function, for bindings that are one call to undo.
class ReleaseAction : public IRelieasable {
public:
    explicit ReleaseAction(std::function<void()> action)
        : action_(std::move(action)) {}
    void Release() override {
        if (auto a = std::exchange(action_, nullptr)) a();
    }

private:
    std::function<void()> action_;
};

} // namespace Nimbra::UI
