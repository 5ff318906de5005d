#include "platform/Display.h"

namespace platform {

// A Windows program always runs on a desktop, even one nobody looks at.
bool DisplayAvailable() {
    return true;
}

}  // namespace platform
