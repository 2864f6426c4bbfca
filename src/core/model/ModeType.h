#pragma once

#include <QString>
#include <optional>

namespace copybook {

// Practice mode: tracing writes over the text on every ruled row, copying
// leaves an empty ruled row under every text row.
enum class ModeType : int { mh = 0, lm = 1 };

inline constexpr int rawValue(ModeType m) { return static_cast<int>(m); }

inline std::optional<ModeType> modeTypeFromRaw(qint64 raw) {
    if (raw == 0) return ModeType::mh;
    if (raw == 1) return ModeType::lm;
    return std::nullopt;
}

}  // namespace copybook
