/*
 * Converts a library text to and from JSON. toJson writes the four optional labels only when
 * present, and fromJson reads missing or null keys back as absent, so a record keeps its shape
 * over a round trip. All reads and length checks go through one JsonReader, and the record is
 * rejected if any of them failed.
 */
#include "core/model/Content.h"

#include "core/model/JsonReader.h"
#include "core/model/TextLimits.h"

namespace copybook {

namespace {
// An absent value leaves the key out entirely rather than writing null.
void putString(QJsonObject& o, const char* key, const std::optional<QString>& v) {
    if (v) o.insert(QLatin1String(key), *v);
}
}  // namespace

QJsonObject Content::toJson() const {
    QJsonObject o;
    o.insert(QLatin1String("title"), title);
    o.insert(QLatin1String("content"), content);
    putString(o, "author", author);
    putString(o, "style", style);
    putString(o, "type", type);
    putString(o, "detail", detail);
    return o;
}

std::optional<Content> Content::fromJson(const QJsonObject& object, QString* error) {
    JsonReader r(object);
    Content c;
    c.title = r.requireString(QStringLiteral("title"));
    c.content = r.requireString(QStringLiteral("content"));
    c.author = r.optionalString(QStringLiteral("author"));
    c.style = r.optionalString(QStringLiteral("style"));
    c.type = r.optionalString(QStringLiteral("type"));
    c.detail = r.optionalString(QStringLiteral("detail"));
    // The title and short labels use the name limit, while the body and detail use the longer text
    // limit. Absent optional fields skip the check through the optional overload.
    r.limitLength(QStringLiteral("title"), c.title.size(), TextLimits::kMaxNameLength);
    r.limitLength(QStringLiteral("content"), c.content.size(), TextLimits::kMaxTextLength);
    r.limitLength(QStringLiteral("author"), c.author, TextLimits::kMaxNameLength);
    r.limitLength(QStringLiteral("style"), c.style, TextLimits::kMaxNameLength);
    r.limitLength(QStringLiteral("type"), c.type, TextLimits::kMaxNameLength);
    r.limitLength(QStringLiteral("detail"), c.detail, TextLimits::kMaxTextLength);
    // Only the first problem found is reported.
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return c;
}

}  // namespace copybook
