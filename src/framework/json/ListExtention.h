#pragma once
// Typed getters over parsed JSON arrays. An index outside the array is never an
// error: it gives the default.
#include "core/json/Json.h"
#include "core/math/Random.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Nimbra::DataProcess {

// An element that carries its own weight in a weighted random pick.
class IRandomWithWeight {
public:
    virtual ~IRandomWithWeight() = default;
    virtual int32_t GetWeight() const = 0;
};

class ListExtention {
public:
    // A null element gives 0; a text that is not a number throws.
    static int32_t GetInt(const core::Json& list, int index, int32_t defValue = 0);
    static std::string GetString(const core::Json& list, int index, std::string_view defValue = {});
    static float GetFloat(const core::Json& list, int index, float defValue = 0);
    static uint64_t GetUlong(const core::Json& list, int index, uint64_t defValue = 0);
    // The object at the index; otherwise the default text parsed, stored at the
    // index when it lies inside the array, and returned.
    static core::Json GetJSON(core::Json& list, int index, std::string_view defaultValue = {});
    static core::Json GetArray(const core::Json& list, int index, int newArrayCapacty = 0);

    // Walks the elements that are objects, in order, reading the count afresh at every
    // step so elements appended meanwhile are visited. Allocates nothing.
    template <class F>
    static void IterateJSON(const core::Json& list, F&& visit) {
        for (size_t i = 0; i < list.Size(); ++i) {
            // A handle, not a reference: the visit may grow the array under us.
            core::Json item = list.At(i);
            if (item.IsObject()) visit(item);
        }
    }

    // One T per element, each read by its own Parse from the element when it is an
    // object and from null otherwise. Anything but an array gives an empty result.
    template <class T>
    static std::vector<T> ParseToArray(const core::Json& src) {
        std::vector<T> result;
        if (!src.IsArray()) return result;
        result.reserve(src.Size());
        for (const core::Json& item : src.Items()) {
            T value{};
            value.Parse(item.IsObject() ? item : core::Json());
            result.push_back(std::move(value));
        }
        return result;
    }

    // The constructor's result for each element: the element when it is an object,
    // null otherwise.
    template <class F>
    requires std::invocable<F, const core::Json&>
    static auto ParseToArray(const core::Json& src, F&& constructor) {
        std::vector<std::decay_t<std::invoke_result_t<F, const core::Json&>>> result;
        if (!src.IsArray()) return result;
        result.reserve(src.Size());
        for (const core::Json& item : src.Items())
            result.push_back(constructor(item.IsObject() ? item : core::Json()));
        return result;
    }

    // The constructor's result for each element, which must be of the Source kind
    // (text, integer, number or boolean); any other element throws "invalid type ".
    template <class Source, class F>
    requires std::invocable<F, Source>
    static auto ParseToArray(const core::Json& src, F&& constructor) {
        std::vector<std::decay_t<std::invoke_result_t<F, Source>>> result;
        if (!src.IsArray()) return result;
        result.reserve(src.Size());
        for (const core::Json& item : src.Items())
            result.push_back(constructor(As<Source>(item)));
        return result;
    }

    // Picks drawn from the shared random source. An empty list gives index 0; GetRandom
    // and ExtrudeRandom need a list that is not empty.
    template <class T>
    static size_t GetRandomIndex(const std::vector<T>& list) {
        if (list.empty()) return 0;
        return static_cast<size_t>(core::SharedRandom().Range(0, static_cast<int>(list.size())));
    }
    template <class T>
    static T& GetRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("random pick from an empty list");
        return list[GetRandomIndex(list)];
    }
    template <class T>
    static T ExtrudeRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("random pick from an empty list");
        const size_t index = GetRandomIndex(list);
        T picked = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return picked;
    }

    // Weighted picks: the caller's factor, typically in [0, 1], scales the total weight
    // and the first element that uses up the rounded result is picked. A factor of 0
    // picks the first element. Elements are IRandomWithWeight, or pointers to them.
    template <class T>
    static int GetRandomIndexByWeight(const std::vector<T>& list, float totalWeightModif) {
        const int found = IndexByWeight(list, totalWeightModif);
        return found < 0 ? 0 : found;
    }
    // The picked element, or null when the weights run out first.
    template <class T>
    static const T* GetRandomByWeight(const std::vector<T>& list, float totalWeightModif) {
        const int found = IndexByWeight(list, totalWeightModif);
        return found < 0 ? nullptr : &list[static_cast<size_t>(found)];
    }

private:
    template <class T>
    static int32_t WeightOf(const T& item) {
        if constexpr (
            std::is_pointer_v<T> || requires { item.get(); } || requires { item.Get(); })
            return item->GetWeight();
        else
            return item.GetWeight();
    }

    template <class T>
    static int IndexByWeight(const std::vector<T>& list, float totalWeightModif) {
        int32_t total = 0;
        for (const T& item : list)
            total += WeightOf(item);
        int32_t c = static_cast<int32_t>(static_cast<float>(total) * totalWeightModif + 0.5f);
        for (size_t i = 0; i < list.size(); ++i) {
            c -= WeightOf(list[i]);
            if (c <= 0) return static_cast<int>(i);
        }
        return -1;
    }

    template <class Source>
    static Source As(const core::Json& item) {
        if constexpr (std::is_same_v<Source, std::string> || std::is_same_v<Source, std::string_view>) {
            if (item.IsString()) return Source(item.AsString());
        } else if constexpr (std::is_same_v<Source, bool>) {
            if (item.IsBool()) return item.AsBool();
        } else if constexpr (std::is_integral_v<Source>) {
            if (item.IsInt()) return static_cast<Source>(item.AsInt64());
        } else if constexpr (std::is_floating_point_v<Source>) {
            if (item.IsNumber()) return static_cast<Source>(item.AsDouble());
        } else {
            static_assert(std::is_same_v<Source, void>, "a JSON scalar kind");
        }
        throw std::invalid_argument("invalid type ");
    }
};

} // namespace Nimbra::DataProcess
