#pragma once

namespace platform {

// Whether a graphical session is there to show windows in (or Qt was told where to draw).
bool DisplayAvailable();

}  // namespace platform
