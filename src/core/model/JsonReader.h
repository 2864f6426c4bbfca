#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace copybook {

// Reads typed fields out of one JSON object and remembers the first problem,
// worded so that a user can find it in the file ("missing key \"text\"").
// Every record's fromJson goes through this so the messages stay alike.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject& object, QString context = {});

    QString requireString(const QString& key);
    std::optional<QString> optionalString(const QString& key);
    double requireDouble(const QString& key);
    std::optional<double> optionalDouble(const QString& key);
    // Integers must be whole JSON numbers: 1.5 is an error, not 1.
    qint64 requireInteger(const QString& key);
    std::optional<bool> optionalBool(const QString& key);
    QStringList requireStringList(const QString& key);
    QJsonObject requireObject(const QString& key);
    std::optional<QJsonObject> optionalObject(const QString& key);

    // Fails when the text or list under `key` holds more than `max`
    // characters or items.
    void limitLength(const QString& key, qsizetype length, qsizetype max);
    void limitLength(const QString& key, const std::optional<QString>& text, qsizetype max) {
        if (text) limitLength(key, text->size(), max);
    }

    // Records a problem found by the caller (a value out of range, say).
    void fail(const QString& message);
    // Adopts the error of a nested record, prefixed with the key it sits under.
    void failNested(const QString& key, const QString& nestedError);

    bool ok() const { return m_error.isEmpty(); }
    const QJsonObject& object() const { return m_object; }
    const QString& error() const { return m_error; }

private:
    QJsonValue fetch(const QString& key, bool required);
    void typeError(const QString& key, const char* expected, const QJsonValue& got);

    QJsonObject m_object;
    QString m_context;
    QString m_error;
};

// Describes a JSON value briefly for error messages: 10, "abc", an object.
QString describeJsonValue(const QJsonValue& value);

}  // namespace copybook
