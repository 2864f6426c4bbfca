#pragma once

#include <QString>
#include <array>
#include <optional>

namespace copybook {

// The library's categories, in the order of its tabs.
enum class ContentType : int { liked = 0, poesy = 1, alphabet = 2, lyric = 3 };

inline constexpr std::array kAllContentTypes = {ContentType::liked, ContentType::poesy, ContentType::alphabet,
                                                ContentType::lyric};

inline constexpr int rawValue(ContentType t) { return static_cast<int>(t); }
std::optional<ContentType> contentTypeFromRaw(qint64 raw);

// "liked", "poesy", ...: the case name, as the command line spells it.
QString contentTypeName(ContentType type);
std::optional<ContentType> contentTypeFromName(const QString& name);

// The localization key of the category's tab title ("my_collection", ...).
const char* contentTypeTitleKey(ContentType type);

}  // namespace copybook
