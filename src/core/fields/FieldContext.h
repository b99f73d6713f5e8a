#pragma once
// What the field algorithms carry while they walk a value: the path of the field at
// hand ("weapon.damage", "waves.2.x"), the first error, and the caller's hooks for
// references.
#include "core/Object.h"
#include "core/Ref.h"
#include "core/json/Json.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct FieldOptions {
    // Turns the JSON form of a reference (an asset path, an id) into its object;
    // returns an empty Ref and fills error when it cannot. Without it, a reference
    // field accepts only null.
    std::function<Ref<Object>(const Json& value, std::string& error)> loadRef;
    // The JSON form of a referenced object; without it references are saved as null.
    std::function<Json(const Object& object)> saveRef;
};

// Maps an object to the one that should replace it (itself to keep it).
using RefRemap = std::function<Object*(Object*)>;

class FieldContext {
public:
    explicit FieldContext(const FieldOptions& options)
        : options_(options) {}

    const FieldOptions& Options() const { return options_; }

    void Push(std::string_view name);
    void Push(size_t index);
    void Pop();
    const std::string& Path() const { return path_; }

    // Records "path: reason" and returns false, so callers can write return Fail(...).
    bool Fail(std::string_view reason);
    // "expected <wanted>, found <a short form of the value>".
    bool WrongKind(std::string_view wanted, const Json& found);
    const std::string& Error() const { return error_; }

private:
    const FieldOptions& options_;
    std::string path_;
    std::vector<size_t> marks_;
    std::string error_;
};

// Fills *error with the context's error, or logs it when error is null.
void ReportFieldError(const FieldContext& context, std::string* error);

// Reads "1;2.5;-3" into exactly out.size() floats; false on any other count or a
// piece that is not a number (blanks around pieces are allowed).
bool ParseFloatList(std::string_view text, std::span<float> out);

} // namespace core
