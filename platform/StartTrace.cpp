/*
 * Writes one timed start-up line to standard error per phase, only when the trace variable is set.
 */
#include "platform/StartTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void TraceStartPhase(const char* phase) {
    // The variable is read once, on the first call; setting it later changes nothing.
    static const bool asked = std::getenv("WENDRIX_START_TRACE") != nullptr;
    if (!asked) return;
    static const auto first = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - first;
    std::fprintf(stderr, "start: %s %.2f\n", phase, since.count());
    std::fflush(stderr);
}
