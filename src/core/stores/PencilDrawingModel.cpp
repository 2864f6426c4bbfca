#include "stores/PencilDrawingModel.h"

#include "ink/DrawingFormat.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>

namespace copybook {

namespace {
const QString kFormatName = QStringLiteral("copybook.drawings");
constexpr qint64 kVersion = 1;

std::optional<PencilDrawingModel> failWith(QString* error, const QString& why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

QByteArray PencilDrawingModel::encode() const {
    QByteArray bytes;
    QCborStreamWriter w(&bytes);
    w.startMap(4);
    w.append(QLatin1String("format"));
    w.append(kFormatName);
    w.append(QLatin1String("version"));
    w.append(kVersion);
    w.append(QLatin1String("drawings"));
    w.startArray(quint64(drawings.size()));
    for (const Drawing& d : drawings) writeDrawing(w, d);
    w.endArray();
    w.append(QLatin1String("signature"));
    writeDrawing(w, signature);
    w.endMap();
    return bytes;
}

std::optional<PencilDrawingModel> PencilDrawingModel::decode(const QByteArray& bytes, QString* error) {
    QCborParserError parseError;
    const QCborValue value = QCborValue::fromCbor(bytes, &parseError);
    if (parseError.error != QCborError::NoError)
        return failWith(error, QStringLiteral("not a drawing collection: %1").arg(parseError.errorString()));
    const QCborMap map = value.toMap();
    if (!value.isMap() || map.value(QLatin1String("format")).toString() != kFormatName)
        return failWith(error, QStringLiteral("not a drawing collection"));
    const QCborValue version = map.value(QLatin1String("version"));
    if (!version.isInteger() || version.toInteger() < 1)
        return failWith(error, QStringLiteral("the drawing collection has no format version"));
    if (version.toInteger() > kVersion)
        return failWith(error, QStringLiteral("the drawing collection is in format version %1; this version of "
                                              "Copybook reads up to %2")
                                   .arg(version.toInteger())
                                   .arg(kVersion));

    const QCborValue drawings = map.value(QLatin1String("drawings"));
    const QCborValue signature = map.value(QLatin1String("signature"));
    if (!drawings.isArray()) return failWith(error, QStringLiteral("missing key \"drawings\""));
    if (signature.isUndefined()) return failWith(error, QStringLiteral("missing key \"signature\""));

    PencilDrawingModel model;
    QString why;
    for (const QCborValue& d : drawings.toArray()) {
        auto drawing = readDrawing(d, &why);
        if (!drawing) return failWith(error, QStringLiteral("in \"drawings\": %1").arg(why));
        model.drawings.append(std::move(*drawing));
    }
    auto sig = readDrawing(signature, &why);
    if (!sig) return failWith(error, QStringLiteral("in \"signature\": %1").arg(why));
    model.signature = std::move(*sig);
    return model;
}

}  // namespace copybook
