#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QtEndian>

#include <cstring>

namespace copybook::cbor {

// The few CBOR items the drawing files use, appended straight to a byte
// array: a 20 MB drawing encodes in a single pass with no per-item device
// writes. Always the shortest head, so the output is canonical.
enum Major : quint8 { Unsigned = 0, Bytes = 2, Text = 3, Array = 4, Map = 5 };

inline void head(QByteArray& out, Major major, quint64 value) {
    const char m = char(major << 5);
    if (value < 24) {
        out.append(char(m | char(value)));
    } else if (value <= 0xFF) {
        out.append(char(m | 24));
        out.append(char(value));
    } else if (value <= 0xFFFF) {
        out.append(char(m | 25));
        char b[2];
        qToBigEndian(quint16(value), b);
        out.append(b, 2);
    } else if (value <= 0xFFFFFFFFull) {
        out.append(char(m | 26));
        char b[4];
        qToBigEndian(quint32(value), b);
        out.append(b, 4);
    } else {
        out.append(char(m | 27));
        char b[8];
        qToBigEndian(value, b);
        out.append(b, 8);
    }
}

inline void text(QByteArray& out, QLatin1String s) {
    head(out, Text, quint64(s.size()));
    out.append(s.data(), s.size());
}

inline void real(QByteArray& out, double d) {
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    out.append(char(0xfb));
    char b[8];
    qToBigEndian(bits, b);
    out.append(b, 8);
}

inline void boolean(QByteArray& out, bool b) { out.append(char(b ? 0xf5 : 0xf4)); }

}  // namespace copybook::cbor
