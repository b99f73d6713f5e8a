#pragma once
// Builds the content of one storage tab: 0 the crates, 1 the storage lists, 2 the
// reactor. Each switch builds its tab anew, so no tab keeps state across switches.
#include "core/Ref.h"

namespace Tarvok::Emvironments::Base {

class StorageSection;
class StorageSubsection;

core::Ref<StorageSubsection> CreateStorageTab(int index, StorageSection& section);

} // namespace Tarvok::Emvironments::Base
