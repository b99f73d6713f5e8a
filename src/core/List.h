#pragma once
// A vector whose indexing is checked: out of range throws IndexOutOfRange, which the
// frame loop's guards catch, rather than reading past the end.
#include "core/Errors.h"

#include <vector>

namespace core {

template <class T>
class List : public std::vector<T> {
public:
    using Base = std::vector<T>;
    using Base::Base;
    List() = default;
    List(const Base& v)
        : Base(v) {}
    List(Base&& v)
        : Base(std::move(v)) {}

    T& operator[](size_t i) {
        if (i >= this->size()) ThrowIndexOutOfRange(i, this->size());
        return Base::operator[](i);
    }
    const T& operator[](size_t i) const {
        if (i >= this->size()) ThrowIndexOutOfRange(i, this->size());
        return Base::operator[](i);
    }
    int Count() const { return static_cast<int>(this->size()); }
};

} // namespace core
