#pragma once
// What a scope's interface is built from: the objects handed to its providers, in the
// order added (an offer first, then its products).
#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

namespace Tarvok::GUI::Scopes {

class BuildContext {
public:
    void AddDependency(core::Ref<core::Object> dependency) { _dependencies.push_back(std::move(dependency)); }
    template <class Range>
    void AddDependencies(const Range& collection) {
        for (const auto& item : collection)
            AddDependency(item);
    }
    // The first dependency that is a T, or none.
    template <class T>
    T* GetDependency() const {
        for (const auto& d : _dependencies)
            if (auto* t = dynamic_cast<T*>(d.Get())) return t;
        return nullptr;
    }
    // Every dependency that is a T, in context order.
    template <class T>
    std::vector<core::Ref<T>> GetDependencies() const {
        std::vector<core::Ref<T>> out;
        for (const auto& d : _dependencies)
            if (auto* t = dynamic_cast<T*>(d.Get())) out.emplace_back(t);
        return out;
    }

private:
    std::vector<core::Ref<core::Object>> _dependencies;
};

// A component that takes what it needs from the context before the build.
class IContextProcessor {
public:
    virtual ~IContextProcessor() = default;
    virtual void ProcessContext(const BuildContext& context) = 0;
};

} // namespace Tarvok::GUI::Scopes
