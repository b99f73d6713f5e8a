#pragma once
// The table of every kind of content the baker knows.
#include "baker/framework/Pass.h"

#include <vector>

namespace bake {

std::vector<Pass> AllPasses();

} // namespace bake
