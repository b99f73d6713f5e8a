#pragma once
// Publishes which environment is current, a battle's state and the frame count as
// the page status, where the platform has a page to show it on.

namespace app {

class Application;

void WirePageStatus(Application& application);

} // namespace app
