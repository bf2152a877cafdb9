// A program of the desktop (no console of its own) started from a command prompt has no standard
// streams; one whose output goes into a pipe or a file has them already, which stay as they are.
#include "platform/Console.h"

#include <windows.h>

#include <cstdio>

namespace {

bool HasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStartingConsole() {
    const bool output = HasStream(STD_OUTPUT_HANDLE);
    const bool error = HasStream(STD_ERROR_HANDLE);
    if (output && error) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!error) std::freopen("CONOUT$", "w", stderr);
}
