/*
 * Converts a PencilDraft to and from its JSON object and derives the names of a draft's drawing
 * and preview files. toJson writes each optional field only when it is set, always writes mode,
 * and nests the book's own JSON. fromJson reads everything back through one JsonReader, so a title
 * over its limit, a missing mode or a bad nested book all end in one error and no draft.
 * imageFileNameFor appends ".png" to a drawing name such as drawingFileName returns.
 */
#include "core/model/PencilDraft.h"

#include "core/model/JsonReader.h"
#include "core/model/TextLimits.h"

#include <QLocale>

namespace copybook {

QJsonObject PencilDraft::toJson() const {
    QJsonObject o;
    if (title) o.insert(QStringLiteral("title"), *title);
    if (subtitle) o.insert(QStringLiteral("subtitle"), *subtitle);
    if (timestamp) o.insert(QStringLiteral("timestamp"), *timestamp);
    if (fileName) o.insert(QStringLiteral("fileName"), *fileName);
    if (imageFileName) o.insert(QStringLiteral("imageFileName"), *imageFileName);
    o.insert(QStringLiteral("mode"), mode);
    if (book) o.insert(QStringLiteral("book"), book->toJson());
    return o;
}

// Failures gather in the reader while every key is still read; ok() is checked only once at the
// end.
std::optional<PencilDraft> PencilDraft::fromJson(const QJsonObject& object, QString* error) {
    JsonReader r(object);
    PencilDraft d;
    d.title = r.optionalString(QStringLiteral("title"));
    d.subtitle = r.optionalString(QStringLiteral("subtitle"));
    d.timestamp = r.optionalDouble(QStringLiteral("timestamp"));
    d.fileName = r.optionalString(QStringLiteral("fileName"));
    d.imageFileName = r.optionalString(QStringLiteral("imageFileName"));
    // Title and subtitle share the title limit of kMaxNameLength + 64, that is 320 UTF-16 units.
    r.limitLength(QStringLiteral("title"), d.title, TextLimits::kMaxTitleLength);
    r.limitLength(QStringLiteral("subtitle"), d.subtitle, TextLimits::kMaxTitleLength);
    d.mode = r.requireInteger(QStringLiteral("mode"));
    if (const auto bookObject = r.optionalObject(QStringLiteral("book"))) {
        QString bookError;
        // The book's own message goes into bookError and is passed on under the "book" key.
        if (auto b = BookConfig::fromJson(*bookObject, &bookError)) {
            d.book = std::move(*b);
        } else {
            r.failNested(QStringLiteral("book"), bookError);
        }
    }
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return d;
}

QString PencilDraft::drawingFileName(double timestamp) {
    // The 'f' format with FloatingPointShortest gives the shortest decimal that reads back as the
    // same double, without an exponent. So 1765765700.25 stays as it is, while 1765765700 has no
    // point and gains ".0".
    QString text = QString::number(timestamp, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text + QStringLiteral(".lm");
}

QString PencilDraft::imageFileNameFor(const QString& drawingFileName) {
    return drawingFileName + QStringLiteral(".png");
}

}  // namespace copybook
