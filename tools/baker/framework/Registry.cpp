/*
 * Expands one macro list of passes twice: first into a declaration of each pass function, then
 * into the calls whose results AllPasses returns. The declarations stand in for headers, so a pass
 * is added by defining a function in namespace bake that takes nothing and returns a Pass, and
 * adding its X line. A name in the list with no such definition fails at link time.
 */
#include "baker/framework/Registry.h"

// One line a kind of content: the function, defined beside that content's code, that
// makes its pass. Passes are planned in this order; their jobs then run in parallel.
#define TARVOK_BAKE_PASSES(X)                                                                                \
    X(StringTablePass)                                                                                       \
    X(DataPass)                                                                                              \
    X(AtlasPass)                                                                                             \
    X(PicturePass)                                                                                           \
    X(GlyphSetPass)                                                                                          \
    X(SoundPass)                                                                                             \
    X(MusicPass)                                                                                             \
    X(ModelPass)                                                                                             \
    X(TerrainPass)                                                                                           \
    X(ClipPass)                                                                                              \
    X(TemplatePass)                                                                                          \
    X(MapPass)                                                                                               \
    X(EntityPass)                                                                                            \
    X(LevelPass)                                                                                             \
    X(ShaderPass)                                                                                            \
    X(MaterialPass)

namespace bake {

// Must be expanded inside namespace bake, where the functions are defined; X(DataPass) becomes
// "Pass DataPass();".
#define TARVOK_DECLARE_PASS(name) Pass name();
TARVOK_BAKE_PASSES(TARVOK_DECLARE_PASS)
#undef TARVOK_DECLARE_PASS

std::vector<Pass> AllPasses() {
// X(DataPass) becomes "DataPass()," here; a braced list evaluates its calls from left to right and
// allows the comma after the last one.
#define TARVOK_LIST_PASS(name) name(),
    return {TARVOK_BAKE_PASSES(TARVOK_LIST_PASS)};
#undef TARVOK_LIST_PASS
}

} // namespace bake
