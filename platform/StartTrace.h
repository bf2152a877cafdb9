// Where the start-up's time goes (scripts/profile-start.sh): with WENDRIX_START_TRACE set, each
// phase of the start writes, as it ends, one line "start: PHASE MILLISECONDS" to standard error,
// the milliseconds counted from the first phase's end. Without the variable nothing is written.
#pragma once

void TraceStartPhase(const char* phase);
