#pragma once

#include "core/ink/Drawing.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QCborStreamReader;

namespace copybook {

// The file form of a drawing: one CBOR map
//   {"format": "copybook.drawing", "version": 1, "strokes": [stroke, ...]}
// and each stroke a map
//   {"tool": "pen" | "pencil" | "marker", "color": ARGB as an unsigned
//    integer, "width": points, "start": seconds since 1970, "tilt": bool,
//    "points": byte string}
// where the points are little-endian 32-bit floats, per point x, y,
// pressure, time since start, then tiltX, tiltY when "tilt" is true.
// Keys a version does not know are skipped, so additions stay readable;
// anything that changes the meaning of a key raises the version, and every
// earlier version keeps its reader here.
inline constexpr int kDrawingFormatVersion = 1;

QByteArray encodeDrawing(const Drawing& drawing);
// Nothing, and the reason in `error`, for bytes that are not a drawing or
// come from a newer format version.
std::optional<Drawing> decodeDrawing(const QByteArray& bytes, QString* error = nullptr);

// The same map inside a larger CBOR document (the drawing collection).
// readDrawing consumes exactly one item from the reader, also on failure,
// unless the CBOR itself is malformed (then the reader's error is set) or a
// declared length runs past `inputSize`, the size of the whole data the
// reader reads (then it stops there and fails).
void appendDrawing(QByteArray& out, const Drawing& drawing);
std::optional<Drawing> readDrawing(QCborStreamReader& reader, qint64 inputSize, QString* error = nullptr);

}  // namespace copybook
