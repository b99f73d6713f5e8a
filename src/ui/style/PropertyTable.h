#pragma once
// Property name to parser, in 32 buckets keyed by the first character. A table may
// start from a parent's parsers (the label table adds two to the default one).
#include "ui/style/StyleToken.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::UI::Style {

struct StylePropertyParser {
    std::string Id;
    std::function<void(Element& target, const PropertyTokens& tokens)> Parse;
};

class PropertyTable {
public:
    static constexpr int HASHTABLE_SIZE = 32;

    PropertyTable() = default;
    // A copy starts from the parent's parsers, in their order.
    PropertyTable(const PropertyTable& parent) = default;

    PropertyTable& AddParser(StylePropertyParser parser);
    const StylePropertyParser* GetParser(std::string_view id) const;

    // The table every element uses unless its class has its own.
    static const PropertyTable& Default();

private:
    std::array<std::vector<StylePropertyParser>, HASHTABLE_SIZE> table_;
};

} // namespace Nimbra::UI::Style
