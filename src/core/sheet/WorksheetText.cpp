#include "core/sheet/WorksheetText.h"

#include "core/util/LayoutDevice.h"

#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace copybook {

int wrappedLineCount(const QString& text, const QFont& font, double wrapWidth) {
    QTextLayout layout(text, font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (;; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(1.0, wrapWidth));
    }
    layout.endLayout();
    return count;
}

namespace {

const QChar kRowBreak(QChar::LineSeparator);

// The model's words, in order, to write again and again.
QStringList wordsOf(const QString& model) {
    QString flat = model;
    flat.replace(kRowBreak, QLatin1Char(' '));
    return flat.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// `base` followed by the first `count` words of the cycle through `words`.
QString extended(const QString& base, const QStringList& words, int count) {
    QString out = base;
    for (int i = 0; i < count; ++i) {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')) && !out.endsWith(kRowBreak))
            out += QLatin1Char(' ');
        out += words.at(i % words.size());
    }
    return out;
}

// The most words that can follow `base` while it takes at most `lines`
// lines. The count of lines only grows with more words, so a doubling
// search then a bisection find it in a few layouts.
int mostWordsWithin(const QString& base, const QStringList& words, int lines, const QFont& font,
                    double width) {
    auto fits = [&](int count) {
        return wrappedLineCount(extended(base, words, count), font, width) <= lines;
    };
    if (!fits(1)) return 0;
    int good = 1, bad = 2;
    // A page holds a few thousand words at most; beyond that stop looking.
    constexpr int kMostWords = 1 << 14;
    while (bad < kMostWords && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    if (bad >= kMostWords && fits(kMostWords)) return kMostWords;
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

}  // namespace

QString worksheetText(const QString& model, const Worksheet& worksheet, const QFont& font, double wrapWidth,
                      int pageLines) {
    const QStringList words = wordsOf(model);
    if (words.isEmpty()) return model;  // an empty sheet stays empty
    QString copy = model;
    if (worksheet.fill == Worksheet::Fill::row) {
        const int lines = std::max(1, wrappedLineCount(copy, font, wrapWidth));
        copy = extended(copy, words, mostWordsWithin(copy, words, lines, font, wrapWidth));
    }
    const int repeat = std::max(1, worksheet.repeat.value_or(1));
    QStringList copies;
    for (int i = 0; i < repeat; ++i) copies << copy;
    QString text = copies.join(kRowBreak);
    if (worksheet.fill == Worksheet::Fill::page && pageLines > wrappedLineCount(text, font, wrapWidth))
        text = extended(text, words, mostWordsWithin(text, words, pageLines, font, wrapWidth));
    return text;
}

}  // namespace copybook
