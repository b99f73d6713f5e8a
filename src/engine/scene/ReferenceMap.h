#pragma once
// Pairs each object of a copied tree with its copy, so that references inside the
// copy can be pointed at the copy's own objects. References to anything outside the
// tree (assets, templates, other scene objects) are left as they are.
#include "core/List.h"
#include "core/Ref.h"

#include <unordered_map>
#include <vector>

namespace engine {

class ReferenceMap {
public:
    void Add(const core::Object& original, core::Object& copy) { map_[&original] = &copy; }
    core::Object* Find(const core::Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    size_t Size() const { return map_.size(); }

    template <class T>
    void operator()(core::Weak<T>& link) const {
        if (T* to = Lookup(link.Get())) link = to;
    }
    template <class T>
    void operator()(core::Ref<T>& link) const {
        if (T* to = Lookup(link.Get())) link = core::Ref<T>(to);
    }
    template <class T>
    void operator()(T*& link) const {
        if (T* to = Lookup(link)) link = to;
    }
    template <class L>
    void operator()(std::vector<L>& links) const {
        for (L& link : links)
            (*this)(link);
    }
    template <class L>
    void operator()(core::List<L>& links) const {
        for (L& link : links)
            (*this)(link);
    }

private:
    template <class T>
    T* Lookup(const T* original) const {
        if (!original) return nullptr;
        return dynamic_cast<T*>(Find(original));
    }
    std::unordered_map<const core::Object*, core::Object*> map_;
};

} // namespace engine
