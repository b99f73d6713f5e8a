#pragma once
// The profile's bus. Its events share one base with those the battle raises for the
// profile, so screens, battle views, tutorials and loggers hear both on it by type.
#include "domain/model/ProgressEvent.h"
#include "framework/events/EventBus.h"

namespace Tarvok::Progress {

using ProgressEvent = Model::ProgressEvent;
using ProgressBus = Nimbra::Events::EventBus<ProgressEvent>;

} // namespace Tarvok::Progress
