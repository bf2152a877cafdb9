#include "platform/qt/QtText.h"

#include "platform/Cp1252.h"

QString FromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) text.append(QChar(static_cast<char16_t>(CharacterOfCp1252(static_cast<unsigned char>(byte)))));
    return text;
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character, though two UTF-16 units.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        bytes.push_back(c.isSurrogate() ? '?' : Cp1252OfCharacter(c.unicode()));
    }
    return bytes;
}
