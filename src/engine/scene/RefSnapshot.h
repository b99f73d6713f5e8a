#pragma once
// A copy of a list of Refs taken before hooks run over it, since the hooks may change
// the list meanwhile. Short lists (an object's components, a shot's few parts) are
// copied onto the stack, so refreshing thousands of objects a frame allocates nothing.
#include "core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RefSnapshot {
public:
    template <class List>
    explicit RefSnapshot(const List& list)
        : count_(list.size()) {
        if (count_ <= kInline) {
            size_t i = 0;
            for (const core::Ref<T>& item : list)
                inline_[i++] = item;
        } else {
            heap_.assign(list.begin(), list.end());
        }
    }
    RefSnapshot(const RefSnapshot&) = delete;
    RefSnapshot& operator=(const RefSnapshot&) = delete;

    const core::Ref<T>* begin() const { return count_ <= kInline ? inline_ : heap_.data(); }
    const core::Ref<T>* end() const { return begin() + count_; }

private:
    static constexpr size_t kInline = 8;
    size_t count_;
    core::Ref<T> inline_[kInline];
    std::vector<core::Ref<T>> heap_;
};

} // namespace engine
