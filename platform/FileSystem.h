// The operating system's file calls that the program uses, and nothing else of it.
#pragma once

#include <string>
#include <vector>

// The process's current folder: absolute, without a trailing separator except at the root.
std::string GetCurrentFolder();

bool FileExists(const std::string& path);

// Gives the file's owner the right to write it. Returns false when that fails.
bool MakeFileWritable(const std::string& path);

// Copies source to target as WriteFileAtomically writes it. Returns false when anything fails;
// target is then unchanged, as far as WriteFileAtomically can keep it so.
bool CopyFileReplacing(const std::string& source, const std::string& target);

// Reads a whole regular file; EFileError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Replaces path with bytes atomically: a temporary file in the same folder, written in full,
// flushed to disk, given the old file's permissions (and, for root, its owner; on Windows its
// attributes) and renamed over it (on Windows MoveFileExW with write-through). A link is
// followed, so the file it points at is replaced.
// A write-protected file is refused and left as it is, even for root, whom the system would
// let replace it: one with the read-only attribute (on Linux: no write permission for its
// owner), or one the process may not write.
// When the folder takes no new file but the file exists and may be written, the file is
// rewritten in place instead, so the file, its permissions and owner stay. That is not
// atomic: the space is reserved first, so a full disk or a size limit fails before a byte
// changes, and a failure after the first byte was written puts the old bytes back as far as it
// can (the error says when it could not).
// EFileError on failure, the old file then untouched unless that error says otherwise.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// A file's name as a text of the window: the file system's own encoding (UTF-8 on Linux, the
// ANSI code page on Windows) read, then held in code page 1252 like every other text.
std::string Cp1252FromFileName(const std::string& name);

// Names (without folder) of the regular files in folder whose name matches mask ("*.txt"),
// compared without regard to case as the desktop systems do. Empty when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);
