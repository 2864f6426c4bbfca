/*
 * Implements JsonReader. Each typed read fetches the key, checks the JSON type and, on a problem,
 * records a message through fail, which keeps only the first one. A failing read returns an empty
 * or zero value instead of stopping, so a caller can read every field in a row and test ok() once
 * at the end. Messages name the key, what it must be and a short description of the value found.
 * They are prefixed with the reader's context when one was given.
 */
#include "core/model/JsonReader.h"

#include <QJsonDocument>
#include <cmath>

namespace copybook {

// The object is held by value in m_object.
JsonReader::JsonReader(const QJsonObject& object, QString context)
    : m_object(object), m_context(std::move(context)) {}

QString describeJsonValue(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            // 17 significant digits print any double exactly; for example, 0.1 shows as
            // 0.10000000000000001.
            return QString::number(value.toDouble(), 'g', 17);
        case QJsonValue::String: {
            QString s = value.toString();
            // A long string keeps 37 characters plus "...", 40 in all, so the message stays
            // readable.
            if (s.size() > 40) s = s.left(37) + QStringLiteral("...");
            return QLatin1Char('"') + s + QLatin1Char('"');
        }
        case QJsonValue::Array:
            return QStringLiteral("an array");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    // Undefined, which is what fetch returns for an absent key, is described as "nothing".
    return QStringLiteral("nothing");
}

void JsonReader::fail(const QString& message) {
    // The first error wins, and failures from later reads are dropped. With context "font", a
    // message becomes "font: missing key ...".
    if (!m_error.isEmpty()) return;
    m_error = m_context.isEmpty() ? message : m_context + QStringLiteral(": ") + message;
}

void JsonReader::limitLength(const QString& key, qsizetype length, qsizetype max) {
    if (length > max)
        fail(QStringLiteral("\"%1\" holds %2 characters or items, more than the %3 it may have")
                 .arg(key)
                 .arg(length)
                 .arg(max));
}

void JsonReader::failNested(const QString& key, const QString& nestedError) {
    fail(QStringLiteral("in \"%1\": %2").arg(key, nestedError));
}

// A key present with null returns null: optional reads treat that as absent, and required reads
// reject it, e.g. "\"text\" must be a string, not null".
QJsonValue JsonReader::fetch(const QString& key, bool required) {
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        if (required) fail(QStringLiteral("missing key \"%1\"").arg(key));
        return QJsonValue(QJsonValue::Undefined);
    }
    return it.value();
}

void JsonReader::typeError(const QString& key, const char* expected, const QJsonValue& got) {
    fail(QStringLiteral("\"%1\" must be %2, not %3")
             .arg(key, QLatin1String(expected), describeJsonValue(got)));
}

QString JsonReader::requireString(const QString& key) {
    const QJsonValue v = fetch(key, true);
    // The missing key was already recorded by fetch.
    if (v.isUndefined()) return {};
    if (!v.isString()) {
        typeError(key, "a string", v);
        return {};
    }
    return v.toString();
}

std::optional<QString> JsonReader::optionalString(const QString& key) {
    const QJsonValue v = fetch(key, false);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isString()) {
        typeError(key, "a string", v);
        return std::nullopt;
    }
    return v.toString();
}

double JsonReader::requireDouble(const QString& key) {
    const QJsonValue v = fetch(key, true);
    if (v.isUndefined()) return 0;
    if (!v.isDouble()) {
        typeError(key, "a number", v);
        return 0;
    }
    return v.toDouble();
}

std::optional<double> JsonReader::optionalDouble(const QString& key) {
    const QJsonValue v = fetch(key, false);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isDouble()) {
        typeError(key, "a number", v);
        return std::nullopt;
    }
    return v.toDouble();
}

qint64 JsonReader::requireInteger(const QString& key) {
    const QJsonValue v = fetch(key, true);
    if (v.isUndefined()) return 0;
    const double d = v.toDouble();
    if (!v.isDouble() || std::trunc(d) != d || std::abs(d) > 9.0e15) {
        typeError(key, "a whole number", v);
        return 0;
    }
    return static_cast<qint64>(d);
}

std::optional<bool> JsonReader::optionalBool(const QString& key) {
    const QJsonValue v = fetch(key, false);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isBool()) {
        typeError(key, "true or false", v);
        return std::nullopt;
    }
    return v.toBool();
}

QStringList JsonReader::requireStringList(const QString& key) {
    const QJsonValue v = fetch(key, true);
    if (v.isUndefined()) return {};
    if (!v.isArray()) {
        typeError(key, "an array of strings", v);
        return {};
    }
    const QJsonArray array = v.toArray();
    QStringList out;
    out.reserve(array.size());
    // One non-string element rejects the whole list and returns it empty: ["a", 3] reports "must
    // be an array of strings, not 3".
    for (const auto& item : array) {
        if (!item.isString()) {
            typeError(key, "an array of strings", item);
            return {};
        }
        out.append(item.toString());
    }
    return out;
}

QJsonObject JsonReader::requireObject(const QString& key) {
    const QJsonValue v = fetch(key, true);
    if (v.isUndefined()) return {};
    if (!v.isObject()) {
        typeError(key, "an object", v);
        return {};
    }
    return v.toObject();
}

std::optional<QJsonObject> JsonReader::optionalObject(const QString& key) {
    const QJsonValue v = fetch(key, false);
    // null counts as absent here, as in the other optional reads.
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isObject()) {
        typeError(key, "an object", v);
        return std::nullopt;
    }
    return v.toObject();
}

}  // namespace copybook
