#pragma once

// The Fusion style and the window icon, for the program and its tests alike.
// Call once, after the application object exists and before any widget.
void useWindowLook();
