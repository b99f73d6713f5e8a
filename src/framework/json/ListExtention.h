#pragma once
// Typed getters over parsed JSON arrays. An index outside the array is never an
// error: it gives the default.
#include "core/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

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
};

} // namespace Nimbra::DataProcess
