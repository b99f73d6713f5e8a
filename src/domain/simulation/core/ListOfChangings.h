#pragma once
// A list of change records appended in frame order. Records that every consumer has
// applied are dropped from the front in one range removal.
#include <cstdint>
#include <functional>
#include <vector>

namespace Tarvok::Battle::Core {

template <class T>
class ListOfChangings : public std::vector<T> {
public:
    explicit ListOfChangings(size_t capacity = 0) { this->reserve(capacity); }

    void RemoveExpired(int32_t fullyProcessedFrame,
                       const std::function<void(const T&)>& processDeleted = {}) {
        size_t count = 0;
        while (count < this->size() && (*this)[count].Frame <= fullyProcessedFrame) {
            if (processDeleted) processDeleted((*this)[count]);
            ++count;
        }
        if (count) this->erase(this->begin(), this->begin() + static_cast<std::ptrdiff_t>(count));
    }
};

// The same rule for records whose frame field has another name.
template <class T, class FrameOf>
void RemoveExpiredBy(std::vector<T>& list, int32_t fullyProcessedFrame, FrameOf frameOf) {
    size_t count = 0;
    while (count < list.size() && frameOf(list[count]) <= fullyProcessedFrame)
        ++count;
    if (count) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Tarvok::Battle::Core
