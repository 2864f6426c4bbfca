/*
 * Encodes and decodes the drawing collection as CBOR. The data is a map with four keys: a format
 * name, a version, the array of drawings and a signature drawing. Each drawing is written and read
 * by the shared drawing-format helpers. Decoding takes the keys in any order and skips unknown
 * keys and values of the wrong type, but one malformed item or bad drawing fails the whole
 * collection. Only after the map is closed are the format, version and required keys judged.
 */
#include "core/stores/PencilDrawingModel.h"

#include "core/ink/CborBytes.h"
#include "core/ink/DrawingFormat.h"

#include <QCborStreamReader>

namespace copybook {

namespace {
const QLatin1String kFormatName("copybook.drawings");
constexpr quint64 kVersion = 1;
}  // namespace

QByteArray PencilDrawingModel::encode() const {
    using namespace cbor;
    QByteArray out;
    // The map's pair count is fixed at 4 and must match the four key and value pairs written
    // below.
    head(out, Map, 4);
    text(out, QLatin1String("format"));
    text(out, kFormatName);
    text(out, QLatin1String("version"));
    head(out, Unsigned, kVersion);
    text(out, QLatin1String("drawings"));
    // The array length is written up front from drawings.size(), so the loop must write exactly
    // that many drawings.
    head(out, Array, quint64(drawings.size()));
    for (const Drawing& d : drawings) appendDrawing(out, d);
    text(out, QLatin1String("signature"));
    appendDrawing(out, signature);
    return out;
}

std::optional<PencilDrawingModel> PencilDrawingModel::decode(const QByteArray& bytes, QString* error) {
    QCborStreamReader r(bytes);
    auto failWith = [error](const QString& why) {
        if (error) *error = why;
        return std::optional<PencilDrawingModel>();
    };
    auto malformed = [&] {
        return failWith(QStringLiteral("not a drawing collection: %1").arg(r.lastError().toString()));
    };
    // Anything other than a map at the top level fails without reading further.
    if (!r.isMap()) return failWith(QStringLiteral("not a drawing collection"));
    if (!r.enterContainer()) return malformed();

    // Keys in any order: the drawings carry their own format versions, and
    // the collection's version is judged at the end.
    QString format;
    std::optional<quint64> version;
    bool haveDrawings = false;
    std::optional<Drawing> signature;
    PencilDrawingModel model;
    while (r.hasNext()) {
        QString key;
        // A string key may come in several chunks. A key that is not a string is skipped with
        // next() and leaves `key` empty, so its value falls to the final branch and is skipped as
        // well.
        if (r.isString()) {
            auto chunk = r.readString();
            while (chunk.status == QCborStreamReader::Ok) {
                key += chunk.data;
                chunk = r.readString();
            }
            if (chunk.status == QCborStreamReader::Error) return malformed();
        } else if (!r.next()) {
            return malformed();
        }
        // A "format" whose value is not a string is skipped by the last branch, which leaves
        // `format` empty so that the check after the loop fails.
        if (key == QLatin1String("format") && r.isString()) {
            auto chunk = r.readString();
            while (chunk.status == QCborStreamReader::Ok) {
                format += chunk.data;
                chunk = r.readString();
            }
            if (chunk.status == QCborStreamReader::Error) return malformed();
        } else if (key == QLatin1String("version") && r.isUnsignedInteger()) {
            // A repeated "version" key simply overwrites the earlier value.
            version = r.toUnsignedInteger();
            if (!r.next()) return malformed();
        } else if (key == QLatin1String("drawings") && r.isArray()) {
            // An empty array counts as present: only a missing "drawings" key fails later.
            haveDrawings = true;
            if (!r.enterContainer()) return malformed();
            while (r.hasNext()) {
                QString why;
                auto d = readDrawing(r, bytes.size(), &why);
                if (r.lastError() != QCborError::NoError) return malformed();
                // One bad drawing fails the whole file, and the reader may
                // have stopped inside it: go no further.
                if (!d) return failWith(QStringLiteral("in \"drawings\": %1").arg(why));
                model.drawings.append(std::move(*d));
            }
            if (!r.leaveContainer()) return malformed();
        } else if (key == QLatin1String("signature")) {
            QString why;
            signature = readDrawing(r, bytes.size(), &why);
            if (r.lastError() != QCborError::NoError) return malformed();
            if (!signature) return failWith(QStringLiteral("in \"signature\": %1").arg(why));
        } else if (!r.next()) {
            return malformed();
        }
    }
    if (!r.leaveContainer()) return malformed();

    // Version 0 is reported as no version at all. Version 2 fails with the message below, since
    // kVersion is 1.
    if (format != kFormatName) return failWith(QStringLiteral("not a drawing collection"));
    if (!version || *version < 1)
        return failWith(QStringLiteral("the drawing collection has no format version"));
    if (*version > kVersion)
        return failWith(
            QStringLiteral("the drawing collection is in format version %1; this version of Copybook "
                           "reads up to %2")
                .arg(*version)
                .arg(kVersion));
    if (!haveDrawings) return failWith(QStringLiteral("missing key \"drawings\""));
    if (!signature) return failWith(QStringLiteral("missing key \"signature\""));
    // Drawings are kept in file order, and the signature is set only after every check has passed.
    model.signature = std::move(*signature);
    return model;
}

}  // namespace copybook
