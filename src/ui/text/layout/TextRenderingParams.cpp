/*
 * Copies layout parameters for reuse, clearing needRebuild, which a new record would otherwise
 * start as true.
 */
#include "ui/text/layout/TextRenderingParams.h"

namespace Nimbra::UI {

TextRenderingParams TextRenderingParams::CloneBaseData() const {
    TextRenderingParams clone;
    clone.needRebuild = false;
    clone.style = style;
    clone.columnsOffset = columnsOffset;
    return clone;
}

} // namespace Nimbra::UI
