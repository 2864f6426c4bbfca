/*
 * Maps Worksheet's enums to the names used in configuration JSON, and reads and writes a
 * Worksheet's keys in that object. Each enum has one constexpr table of value and name pairs, and
 * nameOf and valueOf scan it in order, so the public name functions and readChoice share one
 * spelling. readFrom checks every key through the JsonReader, which collects failures while
 * reading goes on. It returns the Worksheet whatever happened, so the reader, not the result,
 * tells whether the input was valid. slantAngle is written as the word "auto" when slantAuto is
 * set, and as a number otherwise.
 */
#include "core/model/Worksheet.h"

#include "core/model/JsonReader.h"

#include <QJsonValue>
#include <array>
#include <utility>

namespace copybook {

namespace {

// Returns an empty string for a value that has no entry in the table.
template <class E, std::size_t N>
QString nameOf(const std::array<std::pair<E, const char*>, N>& names, E value) {
    for (const auto& [e, name] : names)
        if (e == value) return QString::fromLatin1(name);
    return {};
}

// Names match whatever their case, so "Page" and "PAGE" both give Fill::page; an unknown name
// gives nullopt.
template <class E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& names, const QString& name) {
    for (const auto& [e, n] : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return e;
    return std::nullopt;
}

constexpr std::array<std::pair<Worksheet::Fill, const char*>, 2> kFills{
    {{Worksheet::Fill::row, "row"}, {Worksheet::Fill::page, "page"}}};
constexpr std::array<std::pair<Worksheet::TraceStyle, const char*>, 4> kTraceStyles{
    {{Worksheet::TraceStyle::solid, "solid"},
     {Worksheet::TraceStyle::dotted, "dotted"},
     {Worksheet::TraceStyle::outline, "outline"},
     {Worksheet::TraceStyle::fade, "fade"}}};
constexpr std::array<std::pair<Worksheet::Header, const char*>, 1> kHeaders{
    {{Worksheet::Header::nameDate, "name-date"}}};
constexpr std::array<std::pair<Worksheet::Footer, const char*>, 2> kFooters{
    {{Worksheet::Footer::app, "app"}, {Worksheet::Footer::none, "none"}}};
constexpr std::array<std::pair<Worksheet::Lines, const char*>, 1> kLines{
    {{Worksheet::Lines::print, "print"}}};

// A named choice under `key`: absent, or one of `names`.
template <class E, std::size_t N>
std::optional<E> readChoice(JsonReader& r, const QString& key,
                            const std::array<std::pair<E, const char*>, N>& names) {
    // An absent key is no error and leaves the field unset.
    const std::optional<QString> name = r.optionalString(key);
    if (!name) return std::nullopt;
    if (auto value = valueOf(names, *name)) return value;
    QStringList known;
    for (const auto& [e, n] : names) known << QString::fromLatin1(n);
    // For "fill": "grid" the message reads: "fill" is "grid"; it takes row, page.
    r.fail(QStringLiteral("\"%1\" is \"%2\"; it takes %3").arg(key, *name, known.join(QStringLiteral(", "))));
    return std::nullopt;
}

std::optional<int> readCount(JsonReader& r, const QString& key, int low, int high) {
    const std::optional<double> value = r.optionalDouble(key);
    if (!value) return std::nullopt;
    // The round trip through int rejects fractions: 2.5 becomes 2, which differs from 2.5, so it
    // fails, while 3.0 passes; both bounds are inclusive.
    if (*value != static_cast<double>(static_cast<int>(*value)) || *value < low || *value > high) {
        r.fail(QStringLiteral("\"%1\" is %2; it takes a whole number from %3 to %4")
                   .arg(key)
                   .arg(*value)
                   .arg(low)
                   .arg(high));
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

}  // namespace

QString fillName(Worksheet::Fill fill) { return nameOf(kFills, fill); }
std::optional<Worksheet::Fill> fillFromName(const QString& name) { return valueOf(kFills, name); }
QString traceStyleName(Worksheet::TraceStyle style) { return nameOf(kTraceStyles, style); }
std::optional<Worksheet::TraceStyle> traceStyleFromName(const QString& name) {
    return valueOf(kTraceStyles, name);
}
QString headerName(Worksheet::Header header) { return nameOf(kHeaders, header); }
std::optional<Worksheet::Header> headerFromName(const QString& name) { return valueOf(kHeaders, name); }
QString footerName(Worksheet::Footer footer) { return nameOf(kFooters, footer); }
std::optional<Worksheet::Footer> footerFromName(const QString& name) { return valueOf(kFooters, name); }
QString linesName(Worksheet::Lines lines) { return nameOf(kLines, lines); }
std::optional<Worksheet::Lines> linesFromName(const QString& name) { return valueOf(kLines, name); }

// Only set fields are written, so an empty Worksheet adds nothing and a plain configuration keeps
// its old keys.
void Worksheet::writeInto(QJsonObject& o) const {
    if (fill) o.insert(QStringLiteral("fill"), fillName(*fill));
    if (repeat) o.insert(QStringLiteral("repeat"), *repeat);
    if (practiceRows) o.insert(QStringLiteral("practiceRows"), *practiceRows);
    if (traceStyle) o.insert(QStringLiteral("traceStyle"), traceStyleName(*traceStyle));
    if (header) o.insert(QStringLiteral("header"), headerName(*header));
    if (title) o.insert(QStringLiteral("title"), *title);
    if (footer) o.insert(QStringLiteral("footer"), footerName(*footer));
    if (lines) o.insert(QStringLiteral("lines"), linesName(*lines));
    if (patternLineColorHex) o.insert(QStringLiteral("patternLineColorHex"), *patternLineColorHex);
    // slantAuto takes precedence: when it is set, any slantAngle is left unwritten.
    if (slantAuto)
        o.insert(QStringLiteral("slantAngle"), QStringLiteral("auto"));
    else if (slantAngle)
        o.insert(QStringLiteral("slantAngle"), *slantAngle);
}

Worksheet Worksheet::readFrom(JsonReader& r) {
    Worksheet w;
    w.fill = readChoice(r, QStringLiteral("fill"), kFills);
    // repeat starts at 1, but practiceRows may be 0, which the header gives as tracing.
    w.repeat = readCount(r, QStringLiteral("repeat"), 1, kMaxRepeat);
    w.practiceRows = readCount(r, QStringLiteral("practiceRows"), 0, kMaxPracticeRows);
    w.traceStyle = readChoice(r, QStringLiteral("traceStyle"), kTraceStyles);
    w.header = readChoice(r, QStringLiteral("header"), kHeaders);
    w.title = r.optionalString(QStringLiteral("title"));
    // This uses Worksheet's own 200-unit limit, not TextLimits. A title that is too long is still
    // kept, with the failure left in the reader.
    if (w.title && w.title->size() > kMaxTitleLength)
        r.fail(QStringLiteral("\"title\" is longer than %1 characters").arg(kMaxTitleLength));
    w.footer = readChoice(r, QStringLiteral("footer"), kFooters);
    w.lines = readChoice(r, QStringLiteral("lines"), kLines);
    w.patternLineColorHex = r.optionalString(QStringLiteral("patternLineColorHex"));
    // The angle is a number of degrees or the word "auto".
    const QJsonObject& object = r.object();
    // The raw value is taken from the object so its type can be checked before choosing how to
    // read it.
    const QJsonValue slant = object.value(QStringLiteral("slantAngle"));
    // "AUTO" counts as well; slantAngle then stays unset.
    if (slant.isString() && slant.toString().compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
        w.slantAuto = true;
    } else if (!slant.isString()) {
        // This branch covers an absent key or a non-string value. 45 and 80 are accepted, while
        // 44.9 or 81 fail.
        w.slantAngle = r.optionalDouble(QStringLiteral("slantAngle"));
        if (w.slantAngle && (*w.slantAngle < kMinSlantAngle || *w.slantAngle > kMaxSlantAngle))
            r.fail(QStringLiteral("\"slantAngle\" is %1; it takes %2 to %3 degrees or \"auto\"")
                       .arg(*w.slantAngle)
                       .arg(kMinSlantAngle)
                       .arg(kMaxSlantAngle));
    } else {
        // Any other string is rejected with the same range message as an out-of-range number.
        r.fail(QStringLiteral("\"slantAngle\" is \"%1\"; it takes %2 to %3 degrees or \"auto\"")
                   .arg(slant.toString())
                   .arg(kMinSlantAngle)
                   .arg(kMaxSlantAngle));
    }
    return w;
}

}  // namespace copybook
