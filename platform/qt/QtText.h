// Texts across the Qt widgets' edge: the program's code page 1252 bytes as Qt's characters
// and back, every byte kept (see platform/Cp1252.h).
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromCp1252(std::string_view bytes);
std::string ToCp1252(const QString& text);
