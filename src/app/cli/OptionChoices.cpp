/*
 * Builds the fixed Choices tables for rulings, modes, text categories and font sections, each a
 * function-local static built on first use and shared by every later call. Each entry maps a
 * command-line name and its aliases to the raw integer of a model enum or to a section constant.
 */
#include "app/cli/OptionChoices.h"

#include "core/model/ContentType.h"
#include "core/model/LineType.h"
#include "core/model/ModeType.h"

namespace copybook::cli {

namespace {
Choices::Choice choice(LineType t, const char* name, QStringList aliases, const char* description) {
    // Adds the enum's own case name as an alias when it differs from the command-line name, so the
    // value of caseName(t) is also accepted for that ruling.
    if (caseName(t) != QLatin1String(name)) aliases.prepend(caseName(t));
    return {rawValue(t), QString::fromLatin1(name), aliases, QString::fromLatin1(description)};
}
}  // namespace

const Choices& rulingChoices() {
    // In the order of the app's ruling picker.
    static const Choices choices({
        choice(LineType::none, "none", {QStringLiteral("blank")}, "no rulings"),
        choice(LineType::dangxian, "single-line", {}, "one line, the baseline"),
        choice(LineType::sixian, "four-line", {}, "four lines, the third (the baseline) in red"),
        choice(LineType::sanxian, "three-line", {}, "top line, baseline and bottom line"),
        choice(LineType::liuxian, "six-line", {}, "six lines at fifths of the row"),
        choice(LineType::liuxianShadow, "six-line-shaded", {}, "six lines with three shaded bands"),
        choice(LineType::esGexian, "slant", {}, "six dashed lines with slanted guides"),
        choice(LineType::esGexianShadow, "slant-shaded", {}, "as slant, with a shaded middle band"),
        choice(LineType::sixianXu, "four-line-dashed", {}, "four lines, all but the baseline dashed"),
        choice(LineType::xuxiangezi, "letter-grid", {}, "four lines, the middle two dashed, with side edges"),
    });
    return choices;
}

const Choices& modeChoices() {
    static const Choices choices({
        {rawValue(ModeType::mh),
         QStringLiteral("tracing"),
         {QStringLiteral("mh")},
         QStringLiteral("the text on every ruled row, to write over")},
        {rawValue(ModeType::lm),
         QStringLiteral("copying"),
         {QStringLiteral("lm")},
         QStringLiteral("an empty ruled row under each line, to copy onto")},
    });
    return choices;
}

const Choices& categoryChoices() {
    // Category entries are also written directly and carry only the aliases listed here.
    static const Choices choices({
        {rawValue(ContentType::liked), QStringLiteral("liked"), {}, QStringLiteral("the texts you liked")},
        {rawValue(ContentType::poesy),
         QStringLiteral("poesy"),
         {QStringLiteral("poems")},
         QStringLiteral("English poems")},
        {rawValue(ContentType::alphabet),
         QStringLiteral("alphabet"),
         {},
         QStringLiteral("the letters of the alphabet")},
        {rawValue(ContentType::lyric),
         QStringLiteral("lyric"),
         {QStringLiteral("songs")},
         QStringLiteral("songs and nursery rhymes")},
    });
    return choices;
}

const Choices& sectionChoices() {
    // Section values are the plain constants runFonts switches on, not an enum's raw values; there
    // any value other than the first three is treated as the liked fonts.
    static const Choices choices({
        {sectionAll, QStringLiteral("all"), {}, QStringLiteral("every font")},
        {sectionHandwriting,
         QStringLiteral("handwriting"),
         {},
         QStringLiteral("the downloadable handwriting fonts")},
        {sectionClassic, QStringLiteral("classic"), {}, QStringLiteral("the classic fonts")},
        {sectionLiked, QStringLiteral("liked"), {}, QStringLiteral("the fonts you liked")},
    });
    return choices;
}

}  // namespace copybook::cli
