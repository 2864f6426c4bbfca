#pragma once

#include "core/model/HZFont.h"
#include "core/model/LineType.h"
#include "core/model/Worksheet.h"

#include <QFont>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace copybook {

// Everything that describes one copybook sheet. A plain value: edits make a
// new one through the reducer, never change one in place.
struct BookConfig {
    QString text;
    QStringList subtextArray;
    QStringList unsymbolSubtextArray;
    LineType lineType = LineType::sixian;
    std::optional<double> rowHeight;
    double fontSize = 90;
    HZFont font;
    QString textColorHex = QStringLiteral("000000");
    double textColorAlpha = 1.0;
    QString lineColorHex = QStringLiteral("FF0000");
    double gridColorAlpha = 1.0;
    QString backgroundColorHex = QStringLiteral("FFFFFF");
    double backgroundColorAlpha = 1.0;
    double horizontalOffsetX = 0;
    double verticalOffsetY = 0;
    std::optional<double> fontWeight;
    // Each line of the text begins on a new ruled row (a poem verse by
    // verse). Off keeps the text in one run that wraps at the sheet's edge,
    // with no line breaks stored at all; stored only when on.
    bool keepLineBreaks = false;
    // Repetition, practice rows, trace style, header and the like; empty
    // for the plain sheet.
    Worksheet worksheet;

    // Equality is what decides whether an edit changed the sheet: the
    // character lists follow from the text, and the weight is never drawn.
    friend bool operator==(const BookConfig& a, const BookConfig& b);

    QJsonObject toJson() const;
    static std::optional<BookConfig> fromJson(const QJsonObject& object, QString* error = nullptr);

    static BookConfig makeDefault(bool isTablet);
};

// The 208-character English passage a new sheet starts with.
QString defaultSampleText();

// User-perceived characters (grapheme clusters), in order.
QStringList splitIntoCharacters(const QString& text);

}  // namespace copybook
