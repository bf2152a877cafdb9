# Writes a C++ source that holds files as byte arrays, with a table by resource name, so the
# program carries its pictures without any toolkit's resource system.
# Usage: cmake -DOUTPUT=file.cpp -DBASE=folder -DFILES="a.png;b.jpg" -P EmbedResources.cmake
# Each file is found as BASE/name and read back by the name ":/name".
set(source "// Generated from the files of resources/; do not edit.\n#include \"platform/Resources.h\"\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(name IN LISTS FILES)
  file(READ "${BASE}/${name}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(APPEND source "const unsigned char Resource${index}[] = {\n${bytes}};\n")
  string(APPEND table "    {\":/${name}\", Resource${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND source "}  // namespace\n\nconst TEmbeddedResource EmbeddedResources[] = {\n${table}};\n")
string(APPEND source "const std::size_t EmbeddedResourceCount = ${index};\n")
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
