/*
 * Appends each parser to the bucket of its name's first character and finds it by scanning that
 * bucket, so the earliest of equal names wins.
 */
#include "ui/style/PropertyTable.h"

namespace Nimbra::UI::Style {

namespace {
size_t Bucket(std::string_view id) {
    // "width" starts with 119, giving bucket 23.
    return id.empty() ? 0 : static_cast<unsigned char>(id[0]) % PropertyTable::HASHTABLE_SIZE;
}
} // namespace

PropertyTable& PropertyTable::AddParser(StylePropertyParser parser) {
    const size_t b = Bucket(parser.Id);
    table_[b].push_back(std::move(parser));
    return *this;
}

const StylePropertyParser* PropertyTable::GetParser(std::string_view id) const {
    for (const StylePropertyParser& p : table_[Bucket(id)])
        if (p.Id == id) return &p;
    return nullptr;
}

} // namespace Nimbra::UI::Style
