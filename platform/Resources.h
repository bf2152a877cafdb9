// The files compiled into the program, such as the credits picture and the icon, read by their
// resource name (":/credits.jpg"). The build embeds them as byte arrays.
#pragma once

#include <cstddef>
#include <string>

// The resource's bytes; EFileError when the program holds no resource of that name.
std::string ReadResource(const std::string& name);

// The table the build generates.
struct TEmbeddedResource {
    const char* Name;
    const unsigned char* Bytes;
    std::size_t Size;
};
extern const TEmbeddedResource EmbeddedResources[];
extern const std::size_t EmbeddedResourceCount;
