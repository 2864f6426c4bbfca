/*
 * Converts a font record to and from JSON and builds the application's built-in font. Every field
 * is optional on both sides. toJson leaves out absent fields, and fromJson treats missing or null
 * keys as absent. fromJson fails only on a wrong type or an overlong name, both reported through a
 * JsonReader.
 */
#include "core/model/HZFont.h"

#include "core/model/JsonReader.h"
#include "core/model/TextLimits.h"

namespace copybook {

namespace {
void putString(QJsonObject& o, const char* key, const std::optional<QString>& v) {
    if (v) o.insert(QLatin1String(key), *v);
}
void putBool(QJsonObject& o, const char* key, const std::optional<bool>& v) {
    if (v) o.insert(QLatin1String(key), *v);
}
}  // namespace

QJsonObject HZFont::toJson() const {
    QJsonObject o;
    putString(o, "systemName", systemName);
    putString(o, "name", name);
    putString(o, "identifier", identifier);
    putString(o, "type", type);
    putString(o, "file", file);
    putBool(o, "isSimplified", isSimplified);
    putBool(o, "isTraditional", isTraditional);
    // A default-constructed font writes an empty object.
    return o;
}

std::optional<HZFont> HZFont::fromJson(const QJsonObject& object, QString* error) {
    JsonReader r(object);
    HZFont f;
    f.systemName = r.optionalString(QStringLiteral("systemName"));
    f.name = r.optionalString(QStringLiteral("name"));
    f.identifier = r.optionalString(QStringLiteral("identifier"));
    f.type = r.optionalString(QStringLiteral("type"));
    f.file = r.optionalString(QStringLiteral("file"));
    // Each pair binds a key to a pointer to its field, so all five strings get the same
    // name-length check; absent ones are skipped by the optional overload.
    for (const auto& [key, value] :
         {std::pair{"systemName", &f.systemName}, std::pair{"name", &f.name},
          std::pair{"identifier", &f.identifier}, std::pair{"type", &f.type}, std::pair{"file", &f.file}})
        r.limitLength(QString::fromLatin1(key), *value, TextLimits::kMaxNameLength);
    f.isSimplified = r.optionalBool(QStringLiteral("isSimplified"));
    f.isTraditional = r.optionalBool(QStringLiteral("isTraditional"));
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return f;
}

HZFont HZFont::defaultFont() {
    HZFont f;
    f.systemName = QStringLiteral("Italic Four");
    //: Name of the built-in handwriting face
    f.name = qtTrId("hengshuiti");
    // The type, file and both script flags stay absent.
    f.identifier = QString::fromLatin1(kBuiltInIdentifier);
    return f;
}

}  // namespace copybook
