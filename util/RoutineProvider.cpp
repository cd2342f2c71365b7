/*
 * Checks for another live provider before registering, so a duplicate leaves without being
 * registered or reparented.
 */
#include "util/RoutineProvider.h"

#include "engine/core/Scene.h"

void RoutineProvider::Awake() {
    RoutineProvider* registered = Registered();
    if (registered && registered != this) {
        scene().Destroy(gameObject());
        return;
    }
    Singleton::Awake();
    transform().SetParent(nullptr);
}
