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
#include <typeinfo>
#include <vector>

namespace core {

// One Ref or Weak field being loaded. A loader may use it during the call or keep
// it to resolve references once a whole tree is read; it stays usable until the
// loaded object is moved or destroyed, or its load fails.
class RefTarget {
public:
    RefTarget(void* field, const std::type_info& type, bool (*accepts)(const Object*),
              void (*set)(void*, Object*))
        : field_(field)
        , type_(&type)
        , accepts_(accepts)
        , set_(set) {}

    // The type the field points to.
    const std::type_info& Type() const { return *type_; }
    bool Accepts(const Object* object) const { return !object || accepts_(object); }
    // Points the field at the object (null empties it); false, changing nothing,
    // when the object is of another type.
    bool Set(Object* object) const {
        if (!Accepts(object)) return false;
        set_(field_, object);
        return true;
    }

private:
    void* field_;
    const std::type_info* type_;
    bool (*accepts_)(const Object*);
    void (*set_)(void*, Object*);
};

struct FieldOptions {
    // Resolves the JSON form of a reference (an asset path, an id) and sets target,
    // now or later; returns false with the reason in error. The path names the field
    // for messages given later. Without it, a reference field accepts only null.
    std::function<bool(const Json& value, const RefTarget& target, std::string_view path, std::string& error)>
        loadRef;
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
