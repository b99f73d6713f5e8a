#pragma once
// How one field type reads from and writes to JSON. Each codec has
//   static bool Load(T& value, const Json& json, FieldContext& context);
//   static Json Save(const T& value, FieldContext& context);
// Load reports a failure through context.Fail or context.WrongKind and leaves the
// value alone. Records with their own table, vectors and references are handled in
// FieldOps.h; a new leaf type gets a specialisation of FieldCodec.
#include "core/Math.h"
#include "core/fields/EnumTable.h"
#include "core/fields/FieldContext.h"
#include "core/json/Json.h"
#include "core/math/Color.h"

#include <concepts>
#include <fmt/format.h>
#include <string>
#include <type_traits>
#include <utility>

namespace core {

template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Load(bool& value, const Json& json, FieldContext& context) {
        if (!json.IsBool()) return context.WrongKind("true or false", json);
        value = json.AsBool();
        return true;
    }
    static Json Save(bool value, FieldContext&) { return Json(value); }
};

// Integers must be written without a fraction and fit the field.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static bool Load(T& value, const Json& json, FieldContext& context) {
        if (json.IsInt()) {
            int64_t number = json.AsInt64();
            if (!std::in_range<T>(number)) return context.Fail(fmt::format("{} is out of range", number));
            value = static_cast<T>(number);
            return true;
        }
        if (json.IsUInt()) {
            uint64_t number = json.AsUInt64();
            if (!std::in_range<T>(number)) return context.Fail(fmt::format("{} is out of range", number));
            value = static_cast<T>(number);
            return true;
        }
        return context.WrongKind("an integer", json);
    }
    static Json Save(T value, FieldContext&) { return Json(value); }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static bool Load(T& value, const Json& json, FieldContext& context) {
        if (!json.IsNumber()) return context.WrongKind("a number", json);
        value = static_cast<T>(json.AsDouble());
        return true;
    }
    static Json Save(T value, FieldContext&) {
        if constexpr (std::is_same_v<T, float>)
            return Json(value);
        else
            return Json(static_cast<double>(value));
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Load(std::string& value, const Json& json, FieldContext& context) {
        if (!json.IsString()) return context.WrongKind("a text", json);
        value = json.AsString();
        return true;
    }
    static Json Save(const std::string& value, FieldContext&) { return Json(value); }
};

// Raw JSON kept as it is, for configuration that its owner reads later.
template <>
struct FieldCodec<Json> {
    static bool Load(Json& value, const Json& json, FieldContext&) {
        value = json.Clone();
        return true;
    }
    static Json Save(const Json& value, FieldContext&) { return value.Clone(); }
};

// Vectors as an array of numbers, or for float vectors also as the text "x;y;z".
template <glm::length_t L, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<L, T, Q>> {
    using Vector = glm::vec<L, T, Q>;
    static bool Load(Vector& value, const Json& json, FieldContext& context) {
        Vector loaded = value;
        if constexpr (std::is_same_v<T, float>) {
            if (json.IsString()) {
                if (!ParseFloatList(json.AsString(), std::span<float>(&loaded[0], L)))
                    return context.WrongKind(Wanted(), json);
                value = loaded;
                return true;
            }
        }
        if (!json.IsArray() || json.Size() != L) return context.WrongKind(Wanted(), json);
        for (glm::length_t i = 0; i < L; ++i)
            if (!json[static_cast<size_t>(i)].IsNumber() ||
                !FieldCodec<T>::Load(loaded[i], json[static_cast<size_t>(i)], context))
                return context.WrongKind(Wanted(), json);
        value = loaded;
        return true;
    }
    static Json Save(const Vector& value, FieldContext& context) {
        Json array = Json::NewArray(L);
        for (glm::length_t i = 0; i < L; ++i)
            array.Push(FieldCodec<T>::Save(value[i], context));
        return array;
    }
    static std::string Wanted() {
        if constexpr (std::is_same_v<T, float>)
            return fmt::format("{} numbers, as an array or \"x;y...\"", L);
        return fmt::format("an array of {} integers", L);
    }
};

// Quaternions as x, y, z, w.
template <glm::qualifier Q>
struct FieldCodec<glm::qua<float, Q>> {
    using Quaternion = glm::qua<float, Q>;
    static bool Load(Quaternion& value, const Json& json, FieldContext& context) {
        Vec4 xyzw(value.x, value.y, value.z, value.w);
        if (!FieldCodec<Vec4>::Load(xyzw, json, context)) return false;
        value.x = xyzw.x;
        value.y = xyzw.y;
        value.z = xyzw.z;
        value.w = xyzw.w;
        return true;
    }
    static Json Save(const Quaternion& value, FieldContext& context) {
        return FieldCodec<Vec4>::Save(Vec4(value.x, value.y, value.z, value.w), context);
    }
};

// Colours as "#RRGGBB" or "#RRGGBBAA", or as an array of three or four numbers.
template <>
struct FieldCodec<Color> {
    static bool Load(Color& value, const Json& json, FieldContext& context) {
        if (json.IsString()) {
            std::optional<Color> parsed = ParseHexColor(json.AsString());
            if (!parsed) return context.WrongKind("a colour", json);
            value = *parsed;
            return true;
        }
        if (json.IsArray() && (json.Size() == 3 || json.Size() == 4)) {
            Color loaded;
            float* channels[] = {&loaded.r, &loaded.g, &loaded.b, &loaded.a};
            for (size_t i = 0; i < json.Size(); ++i) {
                if (!json[i].IsNumber()) return context.WrongKind("a colour", json);
                *channels[i] = json[i].AsFloat();
            }
            value = loaded;
            return true;
        }
        return context.WrongKind("a colour", json);
    }
    static Json Save(const Color& value, FieldContext&) { return Json("#" + ToHex(value)); }
};

// Enums by the names of their table.
template <NamedEnum E>
struct FieldCodec<E> {
    static bool Load(E& value, const Json& json, FieldContext& context) {
        const EnumTable<E>& table = EnumTableOf<E>();
        if (!json.IsString()) return context.WrongKind(fmt::format("a {} name", table.Kind()), json);
        std::string error;
        if (!table.Parse(json.AsString(), value, &error)) return context.Fail(error);
        return true;
    }
    static Json Save(E value, FieldContext&) {
        std::string_view name = EnumName(value);
        if (name.empty()) return Json(static_cast<int64_t>(value));
        return Json(name);
    }
};

} // namespace core
