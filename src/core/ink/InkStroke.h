#pragma once

#include <QList>
#include <QRectF>
#include <QRgb>
#include <QtGlobal>

namespace copybook {

enum class InkTool : quint8 { pen = 0, pencil = 1, marker = 2 };

// How a stroke is drawn: the tool shapes the width and edge, the colour
// carries its own opacity, the width is the nominal width in points at full
// pressure.
struct Ink {
    InkTool tool = InkTool::pen;
    QRgb color = 0xFF000000;  // ARGB, unpremultiplied
    double width = 3;

    friend bool operator==(const Ink&, const Ink&) = default;
};

// One sample of the stylus. Floats keep a long drawing small in memory and on
// disk, and make the file round trip exact.
struct InkPoint {
    float x = 0;
    float y = 0;
    float pressure = 1;  // 0 to 1; devices without pressure give 1
    float time = 0;      // seconds since the stroke's start
    float tiltX = 0;     // degrees, when the stroke has tilt
    float tiltY = 0;

    friend bool operator==(const InkPoint&, const InkPoint&) = default;
};

struct InkStroke {
    Ink ink;
    QList<InkPoint> points;
    double startTime = 0;  // seconds since 1970 UTC of the first point
    bool hasTilt = false;

    // Where the stroke may paint: its points widened by half the ink width.
    QRectF bounds() const;

    friend bool operator==(const InkStroke&, const InkStroke&) = default;
};

}  // namespace copybook
