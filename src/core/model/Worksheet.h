#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace copybook {

class JsonReader;

// What turns a plain sheet into a worksheet: repetition of the model, rows
// to write on, how the model is drawn, a class header, print-friendly
// lines. Every field is optional; an absent field is the plain sheet's
// behaviour, so a configuration without any of them reads, draws and
// writes as before. Stored as keys of the sheet configuration itself.
struct Worksheet {
    enum class Fill { row, page };
    enum class TraceStyle { solid, dotted, outline, fade };
    enum class Header { nameDate };
    enum class Footer { app, none };
    enum class Lines { print };

    static constexpr int kMaxRepeat = 50;
    static constexpr int kMaxPracticeRows = 8;
    static constexpr double kMinSlantAngle = 45;
    static constexpr double kMaxSlantAngle = 80;
    static constexpr double kDefaultSlantAngle = 50;
    static constexpr qsizetype kMaxTitleLength = 200;

    // The model written again and again until its row, or the page, is full.
    std::optional<Fill> fill;
    // The whole model this many times, each time from a new row.
    std::optional<int> repeat;
    // Empty ruled rows under every model row (1 is copying, 0 tracing).
    std::optional<int> practiceRows;
    std::optional<TraceStyle> traceStyle;
    std::optional<Header> header;
    std::optional<QString> title;
    std::optional<Footer> footer;
    std::optional<Lines> lines;
    // The colour of the pattern line (the four-line sheet's baseline), which
    // otherwise keeps its own pink.
    std::optional<QString> patternLineColorHex;
    // Degrees from the horizontal of the slanted guides; `slantAuto` takes
    // the face's own italic angle when it has one.
    std::optional<double> slantAngle;
    bool slantAuto = false;

    bool isEmpty() const { return *this == Worksheet{}; }

    friend bool operator==(const Worksheet&, const Worksheet&) = default;

    // Adds the fields that are set to `object`, under their own keys.
    void writeInto(QJsonObject& object) const;
    // Reads whichever keys are there; a value of the wrong type or out of
    // range is reported through `reader`.
    static Worksheet readFrom(JsonReader& reader);
};

// The names the configuration file and the command line use.
QString fillName(Worksheet::Fill fill);
std::optional<Worksheet::Fill> fillFromName(const QString& name);
QString traceStyleName(Worksheet::TraceStyle style);
std::optional<Worksheet::TraceStyle> traceStyleFromName(const QString& name);
QString headerName(Worksheet::Header header);
std::optional<Worksheet::Header> headerFromName(const QString& name);
QString footerName(Worksheet::Footer footer);
std::optional<Worksheet::Footer> footerFromName(const QString& name);
QString linesName(Worksheet::Lines lines);
std::optional<Worksheet::Lines> linesFromName(const QString& name);

}  // namespace copybook
