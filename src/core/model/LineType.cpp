/*
 * Maps each ruling style to its stored number, its case name, its localisation key and its picker
 * image name through one table indexed by raw value. QT_TRID_NOOP leaves each key string as it is
 * while listing it for translation.
 */
#include "core/model/LineType.h"

#include <QtGlobal>

namespace copybook {

namespace {
struct LineTypeInfo {
    LineType type;
    const char* caseName;
    const char* titleKey;
};

// Title keys are listed for the translation tools through QT_TRID_NOOP.
constexpr std::array<LineTypeInfo, 10> kInfo = {{
    {LineType::none, "none", QT_TRID_NOOP("blank")},
    {LineType::sixian, "sixian", QT_TRID_NOOP("four_line")},
    {LineType::sixianXu, "sixianXu", QT_TRID_NOOP("fourline_dash")},
    {LineType::sanxian, "sanxian", QT_TRID_NOOP("three_line")},
    {LineType::dangxian, "dangxian", QT_TRID_NOOP("single_line")},
    {LineType::xuxiangezi, "xuxiangezi", QT_TRID_NOOP("zimuxian")},
    {LineType::liuxianShadow, "liuxianShadow", QT_TRID_NOOP("es_six_line_asi")},
    {LineType::liuxian, "liuxian", QT_TRID_NOOP("es_six")},
    {LineType::esGexian, "esGexian", QT_TRID_NOOP("es_es_line")},
    {LineType::esGexianShadow, "esGexianShadow", QT_TRID_NOOP("es_es_line_asi")},
}};
}  // namespace

// Accepts exactly the ten raw values 0 to 9 of the enumerators.
std::optional<LineType> lineTypeFromRaw(qint64 raw) {
    if (raw < 0 || raw > 9) return std::nullopt;
    return static_cast<LineType>(raw);
}

// caseName and titleKey index the table by raw value, so its rows must stay in enum order from 0
// to 9.
QString caseName(LineType t) { return QString::fromLatin1(kInfo[rawValue(t)].caseName); }

std::optional<LineType> lineTypeFromCaseName(const QString& name) {
    for (const auto& info : kInfo) {
        // The comparison is exact and case-sensitive: "sixianxu" yields nullopt.
        if (name == QLatin1String(info.caseName)) return info.type;
    }
    return std::nullopt;
}

const char* titleKey(LineType t) { return kInfo[rawValue(t)].titleKey; }

// For example, sixianXu gives "line_sixianXu".
QString imageName(LineType t) { return QStringLiteral("line_") + caseName(t); }

// True for the raw values 6 to 9.
bool isSixLine(LineType t) {
    return t == LineType::liuxianShadow || t == LineType::liuxian || t == LineType::esGexian ||
           t == LineType::esGexianShadow;
}

}  // namespace copybook
