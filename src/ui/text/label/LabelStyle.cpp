// The style properties only labels understand, on top of every element's.
#include "ui/text/label/Label.h"

#include "ui/style/PropertyTable.h"

#include "core/Statics.h"

#include <fmt/format.h>
#include <memory>

namespace Nimbra::UI {

namespace {

std::unique_ptr<Style::PropertyTable>& s_LabelPropirties() {
    static std::unique_ptr<Style::PropertyTable> table;
    return table;
}

const core::ResetHook kReset([] { s_LabelPropirties().reset(); });

// Both label properties check their target first.
Label& Validate(Element& target) {
    if (auto* label = dynamic_cast<Label*>(&target)) return *label;
    throw Style::ElementException("Target must be Label for lineHeight property", target);
}

float Number(Element& target, const Style::StyleToken& token, const char* expected) {
    if (token.TokenType != Style::StyleTokenType::Number)
        throw Style::ElementException(
            fmt::format("Unexpected token {}{}", Style::StyleTokenTypeName(token.TokenType), expected),
            target);
    return token.number;
}

} // namespace

void Label::InitParser() {
    auto table = std::make_unique<Style::PropertyTable>(Style::PropertyTable::Default());
    table->AddParser({"line-height", [](Element& target, const Style::PropertyTokens& tokens) {
                          Label& label = Validate(target);
                          if (tokens.Count() != 1)
                              throw Style::ElementException("Invalid format lineHeight property", target);
                          label.SetLineHeight(
                              Number(target, tokens[0], " expected Number in property 'lineHeight'"));
                      }});
    table->AddParser({"threshold", [](Element& target, const Style::PropertyTokens& tokens) {
                          Label& label = Validate(target);
                          if (tokens.Count() != 2)
                              throw Style::ElementException("Invalid format threshold property", target);
                          const char* expected = " expected Number in property 'threshold'";
                          const float smooth = Number(target, tokens[0], expected);
                          label.SDF_SetThreshold(smooth, Number(target, tokens[1], expected));
                      }});
    s_LabelPropirties() = std::move(table);
}

const Style::PropertyTable& Label::propertyTable() const {
    if (!s_LabelPropirties()) InitParser();
    return *s_LabelPropirties();
}

} // namespace Nimbra::UI
