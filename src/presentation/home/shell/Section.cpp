/*
 * Stretches a page over its whole parent and gives it a base colour.
 */
#include "presentation/home/shell/Section.h"

namespace Tarvok::Emvironments::Base {

Section::Section() = default;
Section::~Section() = default;

void Section::SetUp() {
    QuadApi::SetUp();
    Style("width:100%;height:100%;color:#5555ff;");
}

} // namespace Tarvok::Emvironments::Base
