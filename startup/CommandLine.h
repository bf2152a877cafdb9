// The program's command line: "--check FILE..." checks handling files for what the game cannot
// read and prints the problems, "--help" and "--version" answer as command-line programs do, all
// without a window. Any other command line starts the editor.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Runs the command line `arguments` (the program's name left out) when it is one of the above:
// what it prints goes to `out`, a file that cannot be read to `err`; the exit code. None when the
// editor is to start.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
