#pragma once

#include "core/platform/Logging.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QString>

namespace copybook {

// Decodes the application's own JSON data (a catalogue, a text collection,
// a liked list): one array of records. Any problem (malformed JSON, a wrong
// type, a missing key in any element) yields an empty list, the reason in
// `error` when given and in the debug log. `T` has
// `static std::optional<T> fromJson(const QJsonObject&, QString*)`.
template <typename T>
QList<T> decodeJsonArray(const QByteArray& bytes, QString* error = nullptr) {
    auto failWith = [&](const QString& why) {
        qCWarning(lcCatalog).noquote() << "cannot decode:" << why;
        if (error) *error = why;
        return QList<T>();
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith(
            QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isArray()) return failWith(QStringLiteral("expected a JSON array"));
    const QJsonArray array = doc.array();
    QList<T> out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) return failWith(QStringLiteral("element %1 is not an object").arg(i));
        QString why;
        auto item = T::fromJson(array.at(i).toObject(), &why);
        if (!item) return failWith(QStringLiteral("element %1: %2").arg(i).arg(why));
        out.append(*item);
    }
    return out;
}

// The inverse: a pretty-printed array, as the stored files are written.
template <typename T>
QByteArray encodeJsonArray(const QList<T>& items) {
    QJsonArray array;
    for (const T& item : items) array.append(item.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace copybook
