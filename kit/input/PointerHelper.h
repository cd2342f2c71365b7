#pragma once

namespace kit {

// Whether a touch is meant for the interface, so that world input can leave it alone.
class PointerHelper {
  public:
    // False when no finger is down; otherwise whether the first touch is over an interface
    // element (a raycast target of an enabled canvas).
    static bool IsPointerOverUIObject();

    PointerHelper() = delete;
};

}  // namespace kit
