#pragma once
// The failures that the frame loop's guards catch so that play goes on.
#include <stdexcept>
#include <string>

namespace core {

// Dereferencing an empty Ref or a Weak whose object is gone.
class NullReference : public std::logic_error {
public:
    explicit NullReference(const std::string& what)
        : std::logic_error(what) {}
};

// Indexing past the end of a List or any checked array.
class IndexOutOfRange : public std::out_of_range {
public:
    explicit IndexOutOfRange(const std::string& what)
        : std::out_of_range(what) {}
};

[[noreturn]] void ThrowNullReference(const char* type);
[[noreturn]] void ThrowIndexOutOfRange(size_t index, size_t size);

} // namespace core
