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
        : _listView(&listView) {}

    ZeroAllocEnumerator GetEnumerator() const { return *this; }
    bool MoveNext() {
        ++seek;
        if (seek >= static_cast<int>(_listView->size())) return false;
        _current = (*_listView)[static_cast<size_t>(seek)];
        return true;
    }
    const T& Current() const { return _current; }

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
    int seek = -1;
    const std::vector<T>* _listView;
    T _current{};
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
