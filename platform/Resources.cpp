/*
 * Finds a resource by exact name in the build's embedded table, one entry after another, and
 * returns its bytes as a string.
 */
#include "platform/Resources.h"

#include "platform/SysUtils.h"

std::string ReadResource(const std::string& name) {
    for (std::size_t index = 0; index < EmbeddedResourceCount; ++index) {
        const TEmbeddedResource& resource = EmbeddedResources[index];
        // The first entry with that name wins; Size bounds the copy, so bytes holding zeros come
        // whole.
        if (name == resource.Name) return std::string(reinterpret_cast<const char*>(resource.Bytes), resource.Size);
    }
    throw EFileError("Cannot open resource \"" + name + "\". The program holds no such resource.");
}
