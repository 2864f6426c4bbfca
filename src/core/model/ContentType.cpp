/*
 * Maps the library categories to and from their stored integers, their command-line names and
 * their tab-title localisation keys.
 */
#include "core/model/ContentType.h"

namespace copybook {

std::optional<ContentType> contentTypeFromRaw(qint64 raw) {
    // Accepts exactly the four raw values of the enumerators, 0 to 3.
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<ContentType>(raw);
}

QString contentTypeName(ContentType type) {
    switch (type) {
        case ContentType::liked:
            return QStringLiteral("liked");
        case ContentType::poesy:
            return QStringLiteral("poesy");
        case ContentType::alphabet:
            return QStringLiteral("alphabet");
        case ContentType::lyric:
            return QStringLiteral("lyric");
    }
    // Reached only for a value cast from outside the enumerators, and gives an empty string.
    return {};
}

std::optional<ContentType> contentTypeFromName(const QString& name) {
    // The comparison is exact and case-sensitive: "Poesy" yields nullopt.
    for (ContentType t : kAllContentTypes)
        if (contentTypeName(t) == name) return t;
    return std::nullopt;
}

const char* contentTypeTitleKey(ContentType type) {
    switch (type) {
        case ContentType::liked:
            return "my_collection";
        case ContentType::poesy:
            return "en_poesy";
        case ContentType::alphabet:
            return "alphabet";
        case ContentType::lyric:
            return "lyric";
    }
    // Empty key for values outside the enumerators.
    return "";
}

}  // namespace copybook
