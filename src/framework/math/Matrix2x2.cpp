/*
 * Formats the matrix as one braced line, first row then second, with spaces before the comma
 * between them.
 */
#include "framework/math/Matrix2x2.h"

#include "core/text/NumberText.h"

namespace Nimbra::Common {

std::string Matrix2x2::ToString() const {
    return "{" + core::FloatToText(_11) + "," + core::FloatToText(_12) + "   ," + core::FloatToText(_21) +
           "," + core::FloatToText(_22) + "}";
}

} // namespace Nimbra::Common
