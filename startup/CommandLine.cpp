/*
 * Runs the commands that need no window: help, version, and --check, which reads each handling
 * file, checks it and prints one line per problem. RunCommandLine looks only at the first
 * argument. For anything it does not know it returns no code, so the editor starts instead.
 */
#include "startup/CommandLine.h"

#include "handling/FileCheck.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"

namespace {

constexpr const char* Usage =
    "Usage: wendrix                 start the editor\n"
    "       wendrix --check FILE... print what the game cannot read in each handling file\n"
    "       wendrix --help          print this help\n"
    "       wendrix --version       print the version\n"
    "\n"
    "--check prints a problem a line, as FILE:LINE: VEHICLE: sentence, and ends with 0 when no\n"
    "file has a problem, 1 when one has, and 2 when a file cannot be read.\n";

// "FILE:LINE: VEHICLE: sentence", "FILE:LINE: sentence" for a line with no vehicle, "FILE: sentence"
// for the whole file.
std::string ProblemLine(const std::string& file, const TFileProblem& problem) {
    std::string line = file + ":";
    if (problem.Line > 0) line += std::to_string(problem.Line) + ":";
    if (!problem.Vehicle.empty()) line += " " + problem.Vehicle + ":";
    return line + " " + EnglishSentence(problem);
}

int CheckFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "wendrix: --check needs the handling files to check\n" << Usage;
        return 2;
    }
    // A file that cannot be read sets 2 outright, while a problem sets 1 only from 0, so 2 is
    // never lowered: problems followed by an unreadable file end with 2.
    int code = 0;
    for (const std::string& file : files) {
        std::string bytes;
        try {
            bytes = ReadFileBytes(file);
        } catch (const Exception& error) {
            err << "wendrix: " << file << ": " << error.what() << "\n";
            code = 2;
            continue;
        }
        const THandlingFile lines(TStringList::SplitText(bytes));
        const std::vector<TFileProblem> problems = CheckHandlingFile(lines, bytes.size());
        for (const TFileProblem& problem : problems) out << ProblemLine(file, problem) << "\n";
        if (!problems.empty() && code == 0) code = 1;
    }
    return code;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    const std::string& command = arguments.front();
    if (command == "--help" || command == "-h") {
        out << Usage;
        return 0;
    }
    if (command == "--version") {
        out << "wendrix " << WENDRIX_VERSION << "\n";
        return 0;
    }
    // Every argument after --check is a file; --check alone prints the usage to err and gives 2.
    if (command == "--check") return CheckFiles({arguments.begin() + 1, arguments.end()}, out, err);
    return std::nullopt;
}
