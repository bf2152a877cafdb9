/*
 * UseStartingConsole does nothing here; the streams stay as they are.
 */
#include "platform/Console.h"

void UseStartingConsole() {}
