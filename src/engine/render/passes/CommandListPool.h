#pragma once
// Reused command lists. A pass takes one by name, records, has it executed and
// gives it back in the same call; a returned list is emptied.
#include "engine/render/passes/CommandList.h"

#include <string_view>

namespace engine {

class CommandListPool {
public:
    static CommandList& Get(std::string_view name);
    static void Release(CommandList& list);
    // Lists taken and not yet given back.
    static int InUse();
};

} // namespace engine
