// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file or folder inside.
    std::string operator/(const std::string& name) const;

private:
    std::string path_;
};

// A folder and a name inside it, joined by the system's separator, as its open dialog gives a
// chosen file: "/" on Linux, "\\" on Windows.
std::string Joined(const std::string& folder, const std::string& name);

// Whole-file helpers for fixtures and assertions.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
void MakeFolder(const std::string& path);
