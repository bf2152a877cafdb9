// Copying a file, the same on every system: the target written as any save writes it.
#include <exception>

#include "platform/FileSystem.h"

bool CopyFileReplacing(const std::string& source, const std::string& target) {
    try {
        WriteFileAtomically(target, ReadFileBytes(source));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
