/*
 * Holds one process-wide library pointer, null until something is plugged in.
 */
#include "feedback/HapticsPort.h"

namespace haptics_port {
namespace {
Library* plugged = nullptr;
}
void Plug(Library* library) { plugged = library; }
Library* Current() { return plugged; }
}  // namespace haptics_port
