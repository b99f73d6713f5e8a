#pragma once
// Walks a read-only list by index without allocating, reading the count afresh at each
// step, so elements appended during the walk are visited; each element is copied into
// Current. DefaultRow is a run of N default values for growing a list in one append.
#include <cstddef>
#include <vector>

namespace Nimbra::Common {

template <class T>
class ZeroAllocEnumerator {
public:
    explicit ZeroAllocEnumerator(const std::vector<T>& listView)
        : listView_(&listView) {}

    ZeroAllocEnumerator GetEnumerator() const { return *this; }
    bool MoveNext() {
        ++seek_;
        if (seek_ >= static_cast<int>(listView_->size())) return false;
        current_ = (*listView_)[static_cast<size_t>(seek_)];
        return true;
    }
    const T& Current() const { return current_; }

    // For range-for: `for (const T& item : FreeAllocEnumerator(list))`.
    struct Sentinel {};
    struct Iterator {
        ZeroAllocEnumerator* e;
        bool more;
        const T& operator*() const { return e->Current(); }
        Iterator& operator++() {
            more = e->MoveNext();
            return *this;
        }
        bool operator!=(Sentinel) const { return more; }
    };
    Iterator begin() { return Iterator{this, MoveNext()}; }
    Sentinel end() const { return {}; }

private:
    int seek_ = -1;
    const std::vector<T>* listView_;
    T current_{};
};

template <class T>
ZeroAllocEnumerator<T> FreeAllocEnumerator(const std::vector<T>& list) {
    return ZeroAllocEnumerator<T>(list);
}

// Appends `count` default values (none for 0 or less).
template <class T>
void AppendDefaultRow(std::vector<T>& list, int count) {
    if (count > 0) list.resize(list.size() + static_cast<size_t>(count));
}

} // namespace Nimbra::Common
