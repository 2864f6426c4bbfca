/*
 * Turns hex colour strings into QColor values and applies a separate opacity. colorFromHex
 * validates through isColorHex first and returns transparent white for anything it rejects.
 */
#include "core/model/Color.h"

#include <cctype>

namespace copybook {

bool isColorHex(const QString& hex) {
    const QString digits = hex.startsWith(QLatin1Char('#')) ? hex.mid(1) : hex;
    // Only one leading '#' is dropped, so "##f4c" leaves four characters and fails here.
    if (digits.size() != 3 && digits.size() != 6) return false;
    for (QChar c : digits) {
        // The range test comes first because toLatin1 turns characters outside Latin-1 into 0. The
        // unsigned char cast keeps negative values away from isxdigit.
        if (c.unicode() > 0x7f || !std::isxdigit(static_cast<unsigned char>(c.toLatin1()))) return false;
    }
    return true;
}

QColor colorFromHex(const QString& hex) {
    const QColor fallback = QColor::fromRgbF(1, 1, 1, 0);
    if (!isColorHex(hex)) return fallback;
    QString digits = hex.startsWith(QLatin1Char('#')) ? hex.mid(1) : hex;
    if (digits.size() == 3) {
        QString doubled;
        // Each digit is doubled: "f4c" becomes "ff44cc", value 0xFF44CC, so red 255, green 68 and
        // blue 204.
        for (QChar c : digits) doubled += QString(2, c);
        digits = doubled;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) return fallback;
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QColor withOpacity(QColor color, double opacity) {
    // The opacity is clamped first: 1.5 gives full opacity and -0.2 full transparency.
    color.setAlphaF(static_cast<float>(qBound(0.0, opacity, 1.0)));
    return color;
}

}  // namespace copybook
