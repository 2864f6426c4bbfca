#include "core/ink/DrawingFormat.h"

#include "core/ink/CborBytes.h"

#include <QCborStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace copybook {

namespace {

const QLatin1String kFormatName("copybook.drawing");
constexpr qsizetype kFloatsWithTilt = 6;
constexpr qsizetype kFloatsWithoutTilt = 4;

// The point layout in memory is the file's layout, so a little-endian host
// copies points in one go.
static_assert(std::is_standard_layout_v<InkPoint> && sizeof(InkPoint) == kFloatsWithTilt * sizeof(float));
static_assert(offsetof(InkPoint, tiltX) == kFloatsWithoutTilt * sizeof(float));

const char* toolName(InkTool tool) {
    switch (tool) {
        case InkTool::pen:
            return "pen";
        case InkTool::pencil:
            return "pencil";
        case InkTool::marker:
            return "marker";
    }
    return "pen";
}

void appendPoints(QByteArray& out, const InkStroke& stroke) {
    const qsizetype floats = stroke.hasTilt ? kFloatsWithTilt : kFloatsWithoutTilt;
    const qsizetype size = stroke.points.size() * floats * qsizetype(sizeof(float));
    cbor::head(out, cbor::Bytes, quint64(size));
    const qsizetype at = out.size();
    out.resize(at + size);
    char* dst = out.data() + at;
    if (size == 0) return;  // no points: no storage to copy from
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (stroke.hasTilt) {
            std::memcpy(dst, stroke.points.constData(), size_t(size));
        } else {
            for (const InkPoint& p : stroke.points) {
                std::memcpy(dst, &p, kFloatsWithoutTilt * sizeof(float));
                dst += kFloatsWithoutTilt * sizeof(float);
            }
        }
    } else {
        for (const InkPoint& p : stroke.points) {
            const float values[] = {p.x, p.y, p.pressure, p.time, p.tiltX, p.tiltY};
            for (qsizetype i = 0; i < floats; ++i) {
                quint32 bits;
                std::memcpy(&bits, &values[i], sizeof bits);
                qToLittleEndian(bits, dst);
                dst += sizeof bits;
            }
        }
    }
}

// Points arrive as little-endian floats, `floats` per point; `raw` holds
// `count` of them at its start and has room for `count` full points.
// Widening runs from the last point back, so each point's floats are moved
// before the widened points ahead of it can overwrite them.
void widenInPlace(InkPoint* raw, qsizetype count, qsizetype floats) {
    auto* bytes = reinterpret_cast<char*>(raw);
    const qsizetype stride = floats * qsizetype(sizeof(float));
    for (qsizetype i = count - 1; i >= 0; --i) {
        float values[kFloatsWithTilt] = {0, 0, 0, 0, 0, 0};
        const char* src = bytes + i * stride;
        for (qsizetype f = 0; f < floats; ++f) {
            const quint32 bits = qFromLittleEndian<quint32>(src + f * qsizetype(sizeof(float)));
            std::memcpy(&values[f], &bits, sizeof bits);
        }
        raw[i] = InkPoint{values[0], values[1], values[2], values[3], values[4], values[5]};
    }
}

// Every number of a point, time and tilt too: a NaN equals nothing, not
// even itself, so a drawing holding one would never equal what it was read
// from, and the canvas and the stores compare drawings.
bool checkPoints(const InkStroke& stroke, QString* why) {
    for (const InkPoint& p : stroke.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.pressure) ||
            !std::isfinite(p.time) || !std::isfinite(p.tiltX) || !std::isfinite(p.tiltY)) {
            *why = QStringLiteral("a point is not a finite number");
            return false;
        }
    }
    return true;
}

// Sizes the list for `size` bytes of point data of `floats` floats each:
// room for the bytes themselves and for the points they make. Reserved
// first, because growing an empty list rounds its block up to a power of
// two, which for a drawing of short strokes is two thirds more memory.
void makePointRoom(QList<InkPoint>& points, qsizetype size, qsizetype floats) {
    const qsizetype bytesRoom = (size + qsizetype(sizeof(InkPoint)) - 1) / qsizetype(sizeof(InkPoint));
    const qsizetype room = std::max(bytesRoom, size / (floats * qsizetype(sizeof(float))));
    points.reserve(room);
    points.resize(room);
}

// Turns `size` bytes of point data, copied to the start of the stroke's
// list, into points; the stroke's tilt flag, now final, gives their layout.
bool finishPoints(InkStroke& stroke, qsizetype size, QString* why) {
    const qsizetype floats = stroke.hasTilt ? kFloatsWithTilt : kFloatsWithoutTilt;
    const qsizetype stride = floats * qsizetype(sizeof(float));
    if (size % stride != 0) {
        *why = QStringLiteral("point data has a partial point");
        return false;
    }
    const qsizetype count = size / stride;
    if (stroke.points.size() < count)
        makePointRoom(stroke.points, count * qsizetype(sizeof(InkPoint)), kFloatsWithTilt);
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || !stroke.hasTilt) widenInPlace(stroke.points.data(), count, floats);
    stroke.points.resize(count);
    return checkPoints(stroke, why);
}

// What the reader reads from: its size bounds every length and count the
// data declares, so a few bytes can never make the reader set aside more
// memory than the data itself takes.
struct Input {
    qint64 size = 0;
    mutable bool overrun = false;
    quint64 remaining(const QCborStreamReader& r) const {
        const qint64 left = size - r.currentOffset();
        return left > 0 ? quint64(left) : 0;
    }
};

// Whole-item readers. Each consumes the item it is on; they return false on
// a CBOR-level error (the reader's lastError says which), and otherwise
// leave `ok` false when the value has the wrong type.
bool readText(QCborStreamReader& r, QString* out, bool* ok) {
    if (!r.isString()) {
        *ok = false;
        return r.next();
    }
    out->clear();
    auto chunk = r.readString();
    while (chunk.status == QCborStreamReader::Ok) {
        *out += chunk.data;
        chunk = r.readString();
    }
    return chunk.status != QCborStreamReader::Error;
}

// Keys and tool names are a few ASCII letters: they are read into `key`
// without a string of their own. A longer text is read as empty, which
// matches no key and no tool.
struct ShortText {
    char data[16];
    qsizetype size = 0;
    bool operator==(QLatin1String s) const {
        return size == s.size() && std::memcmp(data, s.data(), size_t(size)) == 0;
    }
};

std::optional<InkTool> toolFromName(const ShortText& name) {
    if (name == QLatin1String("pen")) return InkTool::pen;
    if (name == QLatin1String("pencil")) return InkTool::pencil;
    if (name == QLatin1String("marker")) return InkTool::marker;
    return std::nullopt;
}

bool readShortText(QCborStreamReader& r, ShortText* text, bool* ok) {
    text->size = 0;
    if (!r.isString()) {
        *ok = false;
        return r.next();
    }
    if (!r.isLengthKnown() || r.length() > sizeof text->data) {
        QString longer;
        return readText(r, &longer, ok);
    }
    for (;;) {
        const auto chunk =
            r.readStringChunk(text->data + text->size, qsizetype(sizeof text->data) - text->size);
        if (chunk.status == QCborStreamReader::EndOfString) return true;
        if (chunk.status == QCborStreamReader::Error) return false;
        text->size += chunk.data;
    }
}

bool readBytes(QCborStreamReader& r, const Input& input, QByteArray* out, bool* ok) {
    if (!r.isByteArray()) {
        *ok = false;
        return r.next();
    }
    out->clear();
    // The declared length is the file's word only: it must fit in what is
    // left before anything is set aside for it.
    if (r.isLengthKnown() && r.length() > input.remaining(r)) {
        *ok = false;
        input.overrun = true;
        return false;
    }
    if (r.isLengthKnown() && r.length() > 0) out->reserve(qsizetype(r.length()));
    auto chunk = r.readByteArray();
    while (chunk.status == QCborStreamReader::Ok) {
        *out += chunk.data;
        chunk = r.readByteArray();
    }
    return chunk.status != QCborStreamReader::Error;
}

bool readNumber(QCborStreamReader& r, double* out, bool* ok) {
    if (r.isUnsignedInteger()) {
        *out = double(r.toUnsignedInteger());
    } else if (r.isNegativeInteger()) {
        *out = -double(quint64(r.toNegativeInteger()));
    } else if (r.isDouble()) {
        *out = r.toDouble();
    } else if (r.isFloat()) {
        *out = double(r.toFloat());
    } else if (r.isFloat16()) {
        *out = double(float(r.toFloat16()));
    } else {
        *ok = false;
    }
    return r.next();
}

bool readUnsigned(QCborStreamReader& r, quint64* out, bool* ok) {
    if (r.isUnsignedInteger()) {
        *out = r.toUnsignedInteger();
    } else {
        *ok = false;
    }
    return r.next();
}

bool readBool(QCborStreamReader& r, bool* out, bool* ok) {
    if (r.isBool()) {
        *out = r.toBool();
    } else {
        *ok = false;
    }
    return r.next();
}

// Copies a stroke's point bytes straight into its list, sized for the
// layout the stroke has declared so far; `size` is the number of bytes.
bool readPointBytes(QCborStreamReader& r, const Input& input, InkStroke* stroke, qsizetype* size, bool* ok) {
    const qsizetype floats = stroke->hasTilt ? kFloatsWithTilt : kFloatsWithoutTilt;
    if (!r.isByteArray() || !r.isLengthKnown()) {
        QByteArray bytes;
        if (!readBytes(r, input, &bytes, ok)) return false;
        *size = bytes.size();
        makePointRoom(stroke->points, bytes.size(), floats);
        if (!bytes.isEmpty()) std::memcpy(stroke->points.data(), bytes.constData(), size_t(bytes.size()));
        return true;
    }
    if (r.length() > input.remaining(r)) {
        *ok = false;
        input.overrun = true;
        return false;
    }
    const auto length = qsizetype(r.length());
    makePointRoom(stroke->points, length, floats);
    char* into = length > 0 ? reinterpret_cast<char*>(stroke->points.data()) : nullptr;
    qsizetype at = 0;
    for (;;) {
        const auto chunk = r.readStringChunk(into ? into + at : nullptr, length - at);
        if (chunk.status == QCborStreamReader::EndOfString) break;
        if (chunk.status == QCborStreamReader::Error) return false;
        at += chunk.data;
    }
    *size = at;
    return true;
}

// Reads the stroke map the reader is on. Semantic problems go to `why` (the
// first one wins) while the whole map is still consumed.
bool readStrokeV1(QCborStreamReader& r, const Input& input, InkStroke* stroke, QString* why) {
    auto problem = [why](const QString& text) {
        if (why->isEmpty()) *why = text;
    };
    if (!r.isMap()) {
        problem(QStringLiteral("a stroke is not a map"));
        return r.next();
    }
    if (!r.enterContainer()) return false;
    bool haveTool = false, haveColor = false, haveWidth = false, havePoints = false;
    qsizetype pointBytes = 0;
    while (r.hasNext()) {
        ShortText key;
        bool keyOk = true;
        if (!readShortText(r, &key, &keyOk)) return false;
        if (!keyOk) key.size = 0;
        bool ok = true;
        if (key == QLatin1String("tool")) {
            ShortText name;
            if (!readShortText(r, &name, &ok)) return false;
            const auto tool = ok ? toolFromName(name) : std::nullopt;
            if (tool) stroke->ink.tool = *tool;
            haveTool = tool.has_value();
        } else if (key == QLatin1String("color")) {
            quint64 color = 0;
            if (!readUnsigned(r, &color, &ok)) return false;
            haveColor = ok && color <= 0xFFFFFFFFull;
            stroke->ink.color = QRgb(color);
        } else if (key == QLatin1String("width")) {
            if (!readNumber(r, &stroke->ink.width, &ok)) return false;
            haveWidth = ok;
            if (ok && (!std::isfinite(stroke->ink.width) || stroke->ink.width < 0))
                problem(QStringLiteral("a stroke's width is out of range"));
        } else if (key == QLatin1String("start")) {
            if (!readNumber(r, &stroke->startTime, &ok)) return false;
            // Only a label: one that is no time reads as none, as a missing one does.
            if (!ok || !std::isfinite(stroke->startTime)) stroke->startTime = 0;
        } else if (key == QLatin1String("tilt")) {
            if (!readBool(r, &stroke->hasTilt, &ok)) return false;
        } else if (key == QLatin1String("points")) {
            if (!readPointBytes(r, input, stroke, &pointBytes, &ok)) return false;
            havePoints = ok;
        } else if (!r.next()) {  // a key this version does not know
            return false;
        }
    }
    if (!r.leaveContainer()) return false;
    if (!haveTool) problem(QStringLiteral("a stroke has no known tool"));
    if (!haveColor) problem(QStringLiteral("a stroke has no colour"));
    if (!haveWidth) problem(QStringLiteral("a stroke has no width"));
    if (!havePoints) problem(QStringLiteral("a stroke has no points"));
    QString pointsProblem;
    if (havePoints && why->isEmpty() && !finishPoints(*stroke, pointBytes, &pointsProblem))
        problem(pointsProblem);
    return true;
}

bool readStrokesV1(QCborStreamReader& r, const Input& input, QList<InkStroke>* strokes, QString* why) {
    if (!r.isArray()) {
        if (why->isEmpty()) *why = QStringLiteral("the drawing has no stroke list");
        return r.next();
    }
    // Every stroke takes more than one byte, so what is left bounds the count.
    if (r.isLengthKnown()) {
        if (r.length() > input.remaining(r)) {
            input.overrun = true;
            return false;
        }
        strokes->reserve(qsizetype(r.length()));
    }
    if (!r.enterContainer()) return false;
    while (r.hasNext()) {
        InkStroke stroke;
        if (!readStrokeV1(r, input, &stroke, why)) return false;
        if (why->isEmpty()) strokes->append(std::move(stroke));
    }
    return r.leaveContainer();
}

}  // namespace

void appendDrawing(QByteArray& out, const Drawing& drawing) {
    using namespace cbor;
    head(out, Map, 3);
    text(out, QLatin1String("format"));
    text(out, kFormatName);
    text(out, QLatin1String("version"));
    head(out, Unsigned, kDrawingFormatVersion);
    text(out, QLatin1String("strokes"));
    head(out, Array, quint64(drawing.strokes.size()));
    for (const InkStroke& s : drawing.strokes) {
        head(out, Map, 6);
        text(out, QLatin1String("tool"));
        text(out, QLatin1String(toolName(s.ink.tool)));
        text(out, QLatin1String("color"));
        head(out, Unsigned, s.ink.color);
        text(out, QLatin1String("width"));
        real(out, s.ink.width);
        text(out, QLatin1String("start"));
        real(out, s.startTime);
        text(out, QLatin1String("tilt"));
        boolean(out, s.hasTilt);
        text(out, QLatin1String("points"));
        appendPoints(out, s);
    }
}

QByteArray encodeDrawing(const Drawing& drawing) {
    qsizetype estimate = 64;
    for (const InkStroke& s : drawing.strokes)
        estimate += 80 + s.points.size() * (s.hasTilt ? kFloatsWithTilt : kFloatsWithoutTilt) *
                             qsizetype(sizeof(float));
    QByteArray out;
    out.reserve(estimate);
    appendDrawing(out, drawing);
    return out;
}

std::optional<Drawing> readDrawing(QCborStreamReader& r, qint64 inputSize, QString* error) {
    auto failWith = [error](const QString& why) {
        if (error) *error = why;
        return std::optional<Drawing>();
    };
    const Input input{inputSize};
    auto malformed = [&] {
        if (input.overrun)
            return failWith(QStringLiteral("not a drawing: a length runs past the end of the data"));
        return failWith(QStringLiteral("not a drawing: %1").arg(r.lastError().toString()));
    };
    if (!r.isMap()) {
        if (!r.next()) return malformed();
        return failWith(QStringLiteral("not a drawing"));
    }
    if (!r.enterContainer()) return malformed();
    // The keys may come in any order, so the strokes are read as version 1
    // and judged once the version is known.
    QString format;
    std::optional<quint64> version;
    bool haveStrokes = false;
    Drawing drawing;
    QString strokeProblem;
    while (r.hasNext()) {
        QString key;
        bool keyOk = true;
        if (!readText(r, &key, &keyOk)) return malformed();
        bool ok = true;
        if (keyOk && key == QLatin1String("format")) {
            if (!readText(r, &format, &ok)) return malformed();
        } else if (keyOk && key == QLatin1String("version")) {
            quint64 v = 0;
            if (!readUnsigned(r, &v, &ok)) return malformed();
            if (ok) version = v;
        } else if (keyOk && key == QLatin1String("strokes")) {
            haveStrokes = true;
            if (!readStrokesV1(r, input, &drawing.strokes, &strokeProblem)) return malformed();
        } else if (!r.next()) {
            return malformed();
        }
    }
    if (!r.leaveContainer()) return malformed();

    if (format != kFormatName) return failWith(QStringLiteral("not a drawing"));
    if (!version || *version < 1) return failWith(QStringLiteral("the drawing has no format version"));
    if (*version > quint64(kDrawingFormatVersion))
        return failWith(
            QStringLiteral("the drawing is in format version %1; this version of Copybook reads up to %2")
                .arg(*version)
                .arg(kDrawingFormatVersion));
    if (!haveStrokes) return failWith(QStringLiteral("the drawing has no stroke list"));
    if (!strokeProblem.isEmpty()) return failWith(strokeProblem);
    return drawing;
}

namespace {
std::optional<Drawing> decodeFrom(QCborStreamReader& reader, qint64 size, QString* error) {
    if (reader.lastError() != QCborError::NoError || reader.type() == QCborStreamReader::Invalid) {
        if (error) *error = QStringLiteral("not a drawing: %1").arg(reader.lastError().toString());
        return std::nullopt;
    }
    return readDrawing(reader, size, error);
}
}  // namespace

std::optional<Drawing> decodeDrawing(const QByteArray& bytes, QString* error) {
    QCborStreamReader reader(bytes);
    return decodeFrom(reader, bytes.size(), error);
}

}  // namespace copybook
