#pragma once

#include <QString>
#include <array>
#include <optional>

namespace copybook {

// Ruling style of a ruled row. The raw values are what files store.
enum class LineType : int {
    none = 0,
    sixian = 1,
    sixianXu = 2,
    sanxian = 3,
    dangxian = 4,
    xuxiangezi = 5,
    liuxianShadow = 6,
    liuxian = 7,
    esGexian = 8,
    esGexianShadow = 9,
};

inline constexpr int rawValue(LineType t) { return static_cast<int>(t); }
std::optional<LineType> lineTypeFromRaw(qint64 raw);

// The case name as written in code and in image names ("sixianXu").
QString caseName(LineType t);
std::optional<LineType> lineTypeFromCaseName(const QString& name);

// Localisation key of the style's title ("four_line").
const char* titleKey(LineType t);
// "line_" + case name: the picture the ruling picker shows.
QString imageName(LineType t);

// The order in which the picker lists the styles.
inline constexpr std::array<LineType, 10> kLineTypePickerOrder = {
    LineType::none,     LineType::dangxian,      LineType::sixian,   LineType::sanxian,
    LineType::liuxian,  LineType::liuxianShadow, LineType::esGexian, LineType::esGexianShadow,
    LineType::sixianXu, LineType::xuxiangezi,
};

// Six-line styles divide a row in fifths, the others in thirds.
bool isSixLine(LineType t);

}  // namespace copybook
