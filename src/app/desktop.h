// How the program presents itself to the desktop: the launcher's name (so that the desktop
// matches the windows to the launcher and its icon), the version, and the wheel icon on every
// window.
#pragma once

namespace korvu {

// Call once the application object exists.
void SetDesktopIdentity();

}  // namespace korvu
