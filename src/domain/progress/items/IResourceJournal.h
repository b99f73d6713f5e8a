#pragma once
// Hears where resource units came from and what they paid for, so the analytics can
// follow the economy. The storage hands it to every resource stack it holds.
#include <string_view>

namespace Tarvok::Progress {

class ItemResourse;

class IResourceJournal {
public:
    virtual ~IResourceJournal() = default;
    // Only gains that name a source reach it; the storage's own merges name none.
    virtual void ResourceAdded(const ItemResourse& resource, int delta, std::string_view source) = 0;
    virtual void ResourceSpent(const ItemResourse& resource, int delta, std::string_view target) = 0;
};

} // namespace Tarvok::Progress
