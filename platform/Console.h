// The console a program of the desktop was started from, for what it prints on its command line.
#pragma once

// Connects the standard output and error streams to the console or pipe the program was started
// from. A program with a window of its own gets none on Windows unless it asks; elsewhere its
// streams are connected already and nothing changes.
void UseStartingConsole();
