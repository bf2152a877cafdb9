/*
 * Each TempFolder is a folder with a random name under the system temp directory, removed with all
 * its contents on destruction. Whole-file read and write helpers throw on failure, and operator/
 * joins names with the platform separator.
 */
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <random>
#include <string>

// A fresh folder of a name nobody else has: creating one that exists fails, so another name
// is tried.
TempFolder::TempFolder() {
    std::random_device random;
    // A random number names each candidate; create_directory returns false when the folder already
    // exists, and the error_code overload keeps it from throwing, so a clash just tries another
    // name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / ("wendrix-test-" + std::to_string(random()));
        std::error_code failed;
        if (std::filesystem::create_directory(candidate, failed)) {
            path_ = candidate.string();
            return;
        }
    }
    // Reached only after 100 names in a row could not be created.
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // All errors are swallowed so the destructor never throws.
    std::error_code ignored;
    // Tests may leave read-only files behind; give them back before removing.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Goes through Joined so paths match what the platform's open dialog would give.
std::string TempFolder::operator/(const std::string& name) const { return Joined(path_, name); }

std::string Joined(const std::string& folder, const std::string& name) {
#ifdef _WIN32
    return folder + "\\" + name;
#else
    return folder + "/" + name;
#endif
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR LF byte for byte; trunc replaces any earlier content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // Streaming rdbuf reads the whole file in one step.
    bytes << in.rdbuf();
    return bytes.str();
}

// Creates any missing parent folders too, and throws filesystem_error when it fails.
void MakeFolder(const std::string& path) { std::filesystem::create_directories(path); }
