#include "ink/DrawingFormat.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace copybook {

namespace {

const QString kFormatName = QStringLiteral("copybook.drawing");

const char* toolName(InkTool tool) {
    switch (tool) {
    case InkTool::pen: return "pen";
    case InkTool::pencil: return "pencil";
    case InkTool::marker: return "marker";
    }
    return "pen";
}

std::optional<InkTool> toolFromName(const QString& name) {
    if (name == QLatin1String("pen")) return InkTool::pen;
    if (name == QLatin1String("pencil")) return InkTool::pencil;
    if (name == QLatin1String("marker")) return InkTool::marker;
    return std::nullopt;
}

void putFloat(char*& out, float value) {
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, out);
    out += sizeof bits;
}

float takeFloat(const char*& in) {
    const quint32 bits = qFromLittleEndian<quint32>(in);
    in += sizeof bits;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray packPoints(const InkStroke& stroke) {
    const int stride = stroke.hasTilt ? 6 : 4;
    QByteArray bytes(stroke.points.size() * stride * qsizetype(sizeof(float)), Qt::Uninitialized);
    char* out = bytes.data();
    for (const InkPoint& p : stroke.points) {
        putFloat(out, p.x);
        putFloat(out, p.y);
        putFloat(out, p.pressure);
        putFloat(out, p.time);
        if (stroke.hasTilt) {
            putFloat(out, p.tiltX);
            putFloat(out, p.tiltY);
        }
    }
    return bytes;
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

bool unpackPoints(const QByteArray& bytes, InkStroke& stroke, QString* error) {
    const qsizetype stride = (stroke.hasTilt ? 6 : 4) * qsizetype(sizeof(float));
    if (bytes.size() % stride != 0) return fail(error, QStringLiteral("point data has a partial point"));
    const qsizetype count = bytes.size() / stride;
    stroke.points.resize(count);
    const char* in = bytes.constData();
    for (InkPoint& p : stroke.points) {
        p.x = takeFloat(in);
        p.y = takeFloat(in);
        p.pressure = takeFloat(in);
        p.time = takeFloat(in);
        if (stroke.hasTilt) {
            p.tiltX = takeFloat(in);
            p.tiltY = takeFloat(in);
        }
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.pressure))
            return fail(error, QStringLiteral("a point is not a finite number"));
    }
    return true;
}

std::optional<InkStroke> readStrokeV1(const QCborValue& value, QString* error) {
    if (!value.isMap()) {
        fail(error, QStringLiteral("a stroke is not a map"));
        return std::nullopt;
    }
    const QCborMap map = value.toMap();
    InkStroke stroke;
    const QCborValue tool = map.value(QLatin1String("tool"));
    const QCborValue color = map.value(QLatin1String("color"));
    const QCborValue width = map.value(QLatin1String("width"));
    const QCborValue start = map.value(QLatin1String("start"));
    const QCborValue tilt = map.value(QLatin1String("tilt"));
    const QCborValue points = map.value(QLatin1String("points"));
    const auto toolValue = tool.isString() ? toolFromName(tool.toString()) : std::nullopt;
    if (!toolValue) {
        fail(error, QStringLiteral("a stroke has no known tool"));
        return std::nullopt;
    }
    if (!color.isInteger() || color.toInteger() < 0 || color.toInteger() > 0xFFFFFFFFLL) {
        fail(error, QStringLiteral("a stroke has no colour"));
        return std::nullopt;
    }
    if (!width.isDouble() && !width.isInteger()) {
        fail(error, QStringLiteral("a stroke has no width"));
        return std::nullopt;
    }
    if (!points.isByteArray()) {
        fail(error, QStringLiteral("a stroke has no points"));
        return std::nullopt;
    }
    stroke.ink.tool = *toolValue;
    stroke.ink.color = QRgb(color.toInteger());
    stroke.ink.width = width.toDouble();
    if (!std::isfinite(stroke.ink.width) || stroke.ink.width < 0) {
        fail(error, QStringLiteral("a stroke's width is out of range"));
        return std::nullopt;
    }
    stroke.startTime = start.isDouble() || start.isInteger() ? start.toDouble() : 0;
    stroke.hasTilt = tilt.isTrue();
    if (!unpackPoints(points.toByteArray(), stroke, error)) return std::nullopt;
    return stroke;
}

std::optional<Drawing> readStrokesV1(const QCborMap& map, QString* error) {
    const QCborValue strokes = map.value(QLatin1String("strokes"));
    if (!strokes.isArray()) {
        fail(error, QStringLiteral("the drawing has no stroke list"));
        return std::nullopt;
    }
    const QCborArray array = strokes.toArray();
    Drawing drawing;
    drawing.strokes.reserve(array.size());
    for (const QCborValue& s : array) {
        auto stroke = readStrokeV1(s, error);
        if (!stroke) return std::nullopt;
        drawing.strokes.append(std::move(*stroke));
    }
    return drawing;
}

}  // namespace

void writeDrawing(QCborStreamWriter& w, const Drawing& drawing) {
    w.startMap(3);
    w.append(QLatin1String("format"));
    w.append(kFormatName);
    w.append(QLatin1String("version"));
    w.append(qint64(kDrawingFormatVersion));
    w.append(QLatin1String("strokes"));
    w.startArray(quint64(drawing.strokes.size()));
    for (const InkStroke& s : drawing.strokes) {
        w.startMap(6);
        w.append(QLatin1String("tool"));
        w.append(QLatin1String(toolName(s.ink.tool)));
        w.append(QLatin1String("color"));
        w.append(quint64(s.ink.color));
        w.append(QLatin1String("width"));
        w.append(s.ink.width);
        w.append(QLatin1String("start"));
        w.append(s.startTime);
        w.append(QLatin1String("tilt"));
        w.append(s.hasTilt);
        w.append(QLatin1String("points"));
        w.append(packPoints(s));
        w.endMap();
    }
    w.endArray();
    w.endMap();
}

QByteArray encodeDrawing(const Drawing& drawing) {
    QByteArray bytes;
    QCborStreamWriter w(&bytes);
    writeDrawing(w, drawing);
    return bytes;
}

std::optional<Drawing> readDrawing(const QCborValue& value, QString* error) {
    if (!value.isMap()) {
        fail(error, QStringLiteral("not a drawing"));
        return std::nullopt;
    }
    const QCborMap map = value.toMap();
    if (map.value(QLatin1String("format")).toString() != kFormatName) {
        fail(error, QStringLiteral("not a drawing"));
        return std::nullopt;
    }
    const QCborValue version = map.value(QLatin1String("version"));
    if (!version.isInteger() || version.toInteger() < 1) {
        fail(error, QStringLiteral("the drawing has no format version"));
        return std::nullopt;
    }
    switch (version.toInteger()) {
    case 1: return readStrokesV1(map, error);
    default:
        fail(error, QStringLiteral("the drawing is in format version %1; this version of Copybook reads up to %2")
                        .arg(version.toInteger())
                        .arg(kDrawingFormatVersion));
        return std::nullopt;
    }
}

std::optional<Drawing> decodeDrawing(const QByteArray& bytes, QString* error) {
    QCborParserError parseError;
    const QCborValue value = QCborValue::fromCbor(bytes, &parseError);
    if (parseError.error != QCborError::NoError) {
        fail(error, QStringLiteral("not a drawing: %1").arg(parseError.errorString()));
        return std::nullopt;
    }
    return readDrawing(value, error);
}

}  // namespace copybook
