#include "platform/qt/QtText.h"

#include <QStringView>

#include "platform/Cp1252.h"

// Qt's characters are UTF-16 units: the units are only copied, the conversion is the code page's.
QString FromCp1252(std::string_view bytes) { return QStringView(Utf16FromCp1252(bytes)).toString(); }

std::string ToCp1252(const QString& text) {
    const QStringView units(text);
    return Cp1252FromUtf16(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}
