/*
 * Logs one error for a missing service; the caller itself must skip its work.
 */
#include "util/Singleton.h"

namespace TarnGames {

void LogMissing(const char* caller, const std::string& service) {
    engine::Log::Error(std::string(caller) + ": no " + service + " in the scene; skipped");
}

}  // namespace TarnGames
