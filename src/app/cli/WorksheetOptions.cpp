/*
 * Turns the worksheet options of `copybook render` into Worksheet fields. Options that take a name
 * are looked up in static Choices tables built with choice(). Counts and the slant angle are
 * parsed with range checks. Each helper leaves its field untouched when its option is absent, so
 * values from a configuration file survive. applyWorksheetOptions first rejects contradictory or
 * overlong input, then runs the helpers in a fixed order and stops at the first failure.
 * describeWorksheetChoices builds the help text from the same tables.
 */
#include "app/cli/WorksheetOptions.h"

#include <QCommandLineParser>
#include <cmath>

namespace copybook::cli {

namespace {

template <class E>
Choices::Choice choice(E value, QString (*nameOf)(E), const char* description) {
    // The enum value is stored as an int together with its name and description. The third member
    // is left empty.
    return {static_cast<int>(value), nameOf(value), {}, QString::fromLatin1(description)};
}

// A named value: nothing when the option is absent, false when the name
// is not one of `choices`.
template <class E>
bool namedOption(const QCommandLineParser& p, const QString& option, const Choices& choices,
                 std::optional<E>& out, QString* error) {
    // An absent option leaves `out` as it was and counts as success.
    if (!p.isSet(option)) return true;
    const auto value = choices.find(p.value(option));
    if (!value) {
        *error = choices.unknownMessage(option, p.value(option));
        return false;
    }
    // The tables hold enum values cast to int, so casting back to E restores the enum.
    out = static_cast<E>(*value);
    return true;
}

bool countOption(const QCommandLineParser& p, const QString& option, int low, int high,
                 std::optional<int>& out, QString* error) {
    if (!p.isSet(option)) return true;
    bool ok = false;
    // The value is trimmed and must parse as a whole number, so "2.5" or an empty value fails.
    // With low 1, --repeat 0 is refused as well.
    const int value = p.value(option).trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        *error = QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"")
                     .arg(option)
                     .arg(low)
                     .arg(high)
                     .arg(p.value(option));
        return false;
    }
    out = value;
    return true;
}

bool slantOption(const QCommandLineParser& p, Worksheet& w, QString* error) {
    if (!p.isSet(QStringLiteral("slant-angle"))) return true;
    const QString value = p.value(QStringLiteral("slant-angle")).trimmed();
    // "auto" is accepted in any letter case. It switches to an automatic slant and clears any
    // fixed angle, including one set by a configuration file.
    if (value.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
        w.slantAuto = true;
        w.slantAngle.reset();
        return true;
    }
    bool ok = false;
    const double degrees = value.toDouble(&ok);
    if (!ok || !std::isfinite(degrees) || degrees < Worksheet::kMinSlantAngle ||
        degrees > Worksheet::kMaxSlantAngle) {
        *error = QStringLiteral("--slant-angle must be auto or degrees from %1 to %2, not \"%3\"")
                     .arg(Worksheet::kMinSlantAngle)
                     .arg(Worksheet::kMaxSlantAngle)
                     .arg(value);
        return false;
    }
    // A number turns off the automatic slant, so the fixed angle takes effect.
    w.slantAuto = false;
    w.slantAngle = degrees;
    return true;
}

bool footerOption(const QCommandLineParser& p, Worksheet& w, QString* error) {
    // namedOption runs first, so when --footer is given, w.footer already holds its value here.
    const bool noFooter = p.isSet(QStringLiteral("no-footer"));
    if (!namedOption(p, QStringLiteral("footer"), footerChoices(), w.footer, error)) return false;
    if (!noFooter) return true;
    // The footer is checked only when --footer was given on the command line, so a footer from a
    // configuration file never conflicts with --no-footer. For example, --no-footer together with
    // --footer none is accepted, while together with --footer app it is refused.
    if (p.isSet(QStringLiteral("footer")) && w.footer != Worksheet::Footer::none) {
        *error = QStringLiteral("give --footer or --no-footer, not both");
        return false;
    }
    w.footer = Worksheet::Footer::none;
    return true;
}

}  // namespace

const Choices& fillChoices() {
    // Each table is a function-local static, built on its first call and then reused.
    static const Choices choices({
        choice(Worksheet::Fill::row, fillName, "the model again and again to the end of its row"),
        choice(Worksheet::Fill::page, fillName, "the model again and again to the end of the (first) page"),
    });
    return choices;
}

const Choices& traceStyleChoices() {
    static const Choices choices({
        choice(Worksheet::TraceStyle::solid, traceStyleName, "filled letters (the default)"),
        choice(Worksheet::TraceStyle::dotted, traceStyleName, "letters drawn as dots along their outline"),
        choice(Worksheet::TraceStyle::outline, traceStyleName, "hollow letters: only their outline"),
        choice(Worksheet::TraceStyle::fade, traceStyleName,
               "each repetition lighter than the one before, down to empty rows"),
    });
    return choices;
}

const Choices& headerChoices() {
    static const Choices choices({
        choice(Worksheet::Header::nameDate, headerName, "a \"Name ____  Date ____\" line on every page"),
    });
    return choices;
}

const Choices& footerChoices() {
    static const Choices choices({
        choice(Worksheet::Footer::app, footerName, "the app's QR code, icon and name (the default)"),
        choice(Worksheet::Footer::none, footerName, "no footer"),
    });
    return choices;
}

const Choices& linesChoices() {
    static const Choices choices({
        choice(Worksheet::Lines::print, linesName,
               "greys that keep their order on a black-and-white printer: the baseline darkest, the other "
               "lines lighter, the letters between ink and lines"),
    });
    return choices;
}

bool applyWorksheetOptions(const QCommandLineParser& p, Worksheet& w, QString* error) {
    // This check and the title check below run before any field is changed, so a conflict leaves w
    // untouched.
    if (p.isSet(QStringLiteral("lines")) && p.isSet(QStringLiteral("line-color"))) {
        *error = QStringLiteral("give --lines or --line-color, not both: the preset has its own colours");
        return false;
    }
    if (p.isSet(QStringLiteral("title")) &&
        p.value(QStringLiteral("title")).size() > Worksheet::kMaxTitleLength) {
        *error = QStringLiteral("--title must be at most %1 characters").arg(Worksheet::kMaxTitleLength);
        return false;
    }
    // The helpers run left to right and stop at the first failure. Fields set by earlier helpers
    // stay changed when a later one fails.
    if (!namedOption(p, QStringLiteral("fill"), fillChoices(), w.fill, error) ||
        !countOption(p, QStringLiteral("repeat"), 1, Worksheet::kMaxRepeat, w.repeat, error) ||
        !countOption(p, QStringLiteral("practice-rows"), 0, Worksheet::kMaxPracticeRows, w.practiceRows,
                     error) ||
        !namedOption(p, QStringLiteral("trace-style"), traceStyleChoices(), w.traceStyle, error) ||
        !namedOption(p, QStringLiteral("header"), headerChoices(), w.header, error) ||
        !footerOption(p, w, error) ||
        !namedOption(p, QStringLiteral("lines"), linesChoices(), w.lines, error) || !slantOption(p, w, error))
        return false;
    // The title is set last, only after every other option was accepted.
    if (p.isSet(QStringLiteral("title"))) w.title = p.value(QStringLiteral("title"));
    return true;
}

QString describeWorksheetChoices() {
    // The sections appear in the same order the worksheet options are applied.
    return QStringLiteral("Fill (--fill):\n") + fillChoices().describe() +
           QStringLiteral("\n\nTrace styles (--trace-style):\n") + traceStyleChoices().describe() +
           QStringLiteral("\n\nHeaders (--header):\n") + headerChoices().describe() +
           QStringLiteral("\n\nFooters (--footer):\n") + footerChoices().describe() +
           QStringLiteral("\n\nLine presets (--lines):\n") + linesChoices().describe();
}

}  // namespace copybook::cli
