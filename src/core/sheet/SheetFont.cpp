#include "core/sheet/SheetFont.h"

#include "core/catalog/BuiltInFaces.h"
#include "core/catalog/StandInTable.h"
#include "core/util/LayoutDevice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace copybook {

namespace {
// The family the database holds for `family`: the name itself or, for a
// built-in face reached through a substitution ("Italic Four"), the
// substitute. A font made from the alias would first look the alias up,
// miss, and search every fallback family before trying the substitute.
std::optional<QString> familyInDatabase(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString& s : substitutes) {
        if (QFontDatabase::hasFamily(s)) return s;
    }
    // A built-in face this machine lacks: its stand-in is looked up the
    // first time the name is asked for and stays in place for the process.
    if (!StandInTable::candidatesFor(family).isEmpty()) return BuiltInFaces().install(family);
    return std::nullopt;
}

// The faces that draw what the sheet's face lacks, in order. A letter first
// falls back to the bundled handwriting face (it has the accented Latin
// letters, Vietnamese included), so that "Chloé" in a school face lacking
// "é" still looks written; then to a plain face for other scripts; a CJK
// face only after both, so that it draws nothing but what only it has.
// Chinese in a Latin face gets that Chinese face before the machine's own
// choice, which for a serif may be a Japanese face without the simplified
// characters (one word would then mix two faces).
QStringList fallbackFamilies(const QString& own) {
    QStringList families;
    auto add = [&](const QString& family) {
        if (family.compare(own, Qt::CaseInsensitive) != 0 && !families.contains(family)) families << family;
    };
    for (const QString& s : QFont::substitutes(QStringLiteral("Italic Four")))
        if (QFontDatabase::hasFamily(s)) add(s);
    for (const char* plain : {"Noto Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(plain))) {
            add(QString::fromLatin1(plain));
            break;
        }
    }
    add(QStringLiteral("WenQuanYi Micro Hei"));
    return families;
}
}  // namespace

QFont textFontFor(const std::optional<QString>& systemName, double pointSize) {
    QFont font;
    const auto family = systemName && !systemName->isEmpty() ? familyInDatabase(*systemName) : std::nullopt;
    if (family) {
        font = QFont(*family);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    }
    // The first family must be one the database has, as substitutions no
    // longer apply.
    const QString own = QFontInfo(font).family();
    font.setFamilies(QStringList{own} + fallbackFamilies(own));
    font.setPointSizeF(pointSize > 0 ? pointSize : 1);
    font.setKerning(false);
    // Hinting would snap glyphs to the pixels of whichever device measures
    // them; the layout must be the same on screen, in the PNG and the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping would swap in contextual glyphs that have no character of
    // their own, and a PDF reader could then not give the text back.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

QFont textFont(const BookConfig& config) { return textFontFor(config.font.systemName, config.fontSize); }

double measuredLineHeight(const QFont& font) { return QFontMetricsF(font, layoutDevice()).height(); }

double effectiveRowHeight(const BookConfig& config) {
    if (config.rowHeight) return *config.rowHeight;
    return measuredLineHeight(textFont(config));
}

}  // namespace copybook
