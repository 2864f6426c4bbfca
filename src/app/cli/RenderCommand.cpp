#include "app/cli/RenderCommand.h"

#include "app/cli/FontArgument.h"
#include "app/cli/LibraryText.h"
#include "app/cli/OptionChoices.h"
#include "app/cli/RenderOptionList.h"
#include "app/cli/SheetConfigFile.h"
#include "app/cli/WorksheetOptions.h"
#include "core/catalog/ContentManager.h"
#include "core/model/BookConfig.h"
#include "core/model/Color.h"
#include "core/model/TextLimits.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/FontOffsetMemory.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/MissingGlyphs.h"
#include "core/sheet/PunctuationPreference.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetLimits.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <cmath>

namespace copybook::cli {

namespace {

struct RenderOptions {
    BookConfig config;
    ModeType mode = ModeType::mh;
    bool dePunctuation = false;
    double width = 1024;
    double scale = 2;
    QString output;
    // Stand the letters on the lines (each sheet of a batch for its text),
    // keeping what the user gave.
    bool fit = true;
    LineFitKeep keep;
    std::optional<QPageSize> paper;
    bool landscape = false;
    double marginMm = 12;
    // Placement a configuration file gives is the user's, like --size.
    bool configSetsSize = false;
    bool configSetsOffsets = false;
    bool configSetsRowHeight = false;
};

// One sheet of a run: --each-line makes one per line of its file.
struct SheetJob {
    BookConfig config;
    QString output;
    QString label;  // "line 3: " in a batch, for its messages
};

constexpr double kPaperRowHeightMm = 14;

// Parses a number option; `min`/`max` bound it (inclusive).
bool numberOption(const QCommandLineParser& p, const QString& name, double min, double max, double& out,
                  QString* error) {
    if (!p.isSet(name)) return true;
    bool ok = false;
    const double v = p.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < min || v > max) {
        *error = QStringLiteral("--%1 must be a number from %2 to %3, not \"%4\"")
                     .arg(name)
                     .arg(min)
                     .arg(max)
                     .arg(p.value(name));
        return false;
    }
    out = v;
    return true;
}

bool colorOption(const QCommandLineParser& p, const QString& name, QString& out, QString* error) {
    if (!p.isSet(name)) return true;
    QString v = p.value(name);
    if (!isColorHex(v)) {
        *error = QStringLiteral("--%1 must be a hex colour like FF0000, not \"%2\"").arg(name, v);
        return false;
    }
    if (v.startsWith(QLatin1Char('#'))) v.remove(0, 1);
    out = v.toUpper();
    return true;
}

// Sizes and offsets a sheet cannot draw, by their configuration key.
bool checkDrawable(const BookConfig& c, const QString& path, QString* error) {
    using L = SheetLimits;
    auto outside = [&](const char* key, double v, double lo, double hi) {
        if (v >= lo && v <= hi) return false;
        *error = QStringLiteral("%1: \"%2\" %3 is out of range: %4 to %5")
                     .arg(path, QLatin1String(key))
                     .arg(v)
                     .arg(lo)
                     .arg(hi);
        return true;
    };
    return !(outside("fontSize", c.fontSize, L::kMinFontSize, L::kMaxFontSize) ||
             (c.rowHeight && outside("rowHeight", *c.rowHeight, L::kMinRowHeight, L::kMaxRowHeight)) ||
             outside("horizontalOffsetX", c.horizontalOffsetX, -L::kMaxOffset, L::kMaxOffset) ||
             outside("verticalOffsetY", c.verticalOffsetY, -L::kMaxOffset, L::kMaxOffset));
}

// A sheet's text no longer than it may be; the reason when it is.
bool withinTextLimit(const QString& text, const QString& what, QString* error) {
    if (text.size() <= TextLimits::kMaxTextLength) return true;
    *error = QStringLiteral("%1 holds %2 characters, more than the %3 a sheet may have")
                 .arg(what)
                 .arg(text.size())
                 .arg(TextLimits::kMaxTextLength);
    return false;
}

// A UTF-8 text file, refused unread when it is larger than any text a
// sheet may have could be (UTF-8 takes at most three bytes for each of its
// characters, and a byte-order mark), so a mistaken file never fills memory.
std::optional<QString> readTextFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    constexpr qint64 kMaxBytes = 3 * qint64(TextLimits::kMaxTextLength) + 3;
    if (file.size() > kMaxBytes) {
        *error = QStringLiteral("%1 is %2 MB, more than any text of the %3 characters a sheet may have")
                     .arg(path)
                     .arg(double(file.size()) / 1e6, 0, 'f', 1)
                     .arg(TextLimits::kMaxTextLength);
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (!withinTextLimit(text, path, error)) return std::nullopt;
    return text;
}

// The practice text the options name, if any: --text, --text-file or a
// library title. Empty optional with no error: no text option was given.
std::optional<QString> textFromOptions(const QCommandLineParser& p, AppServices& services, QString* error) {
    const int given = int(p.isSet("text")) + int(p.isSet("text-file")) + int(p.isSet("text-from"));
    if (given > 1) {
        *error = QStringLiteral("give one of --text, --text-file and --text-from, not both");
        return std::nullopt;
    }
    if (p.isSet("text")) {
        const QString text = p.value("text");
        if (!withinTextLimit(text, QStringLiteral("--text"), error)) return std::nullopt;
        return text;
    }
    if (p.isSet("text-file")) return readTextFile(p.value("text-file"), error);
    if (p.isSet("text-from")) {
        const auto content = findTextByTitle(services.contentManager(), p.value("text-from"), error);
        if (!content) return std::nullopt;
        return content->content;
    }
    return std::nullopt;
}

// Starts from --config (what it leaves out takes the defaults) or the
// defaults; unknown keys are named on `err` and otherwise ignored.
bool startFromConfigFile(const QCommandLineParser& p, CommandContext& context, RenderOptions& o,
                         std::optional<QString>& fileText, QString* error, bool* workFailed) {
    o.config = BookConfig::makeDefault(true);
    if (!p.isSet("config")) return true;
    auto file = readSheetConfigFile(p.value("config"), error);
    if (!file) return false;
    for (const QString& key : file->unknownKeys)
        context.err << "copybook render: " << p.value("config") << ": unknown key \"" << key
                    << "\" ignored\n";
    if (!checkDrawable(file->config, p.value("config"), error)) return false;
    o.config = file->config;
    o.configSetsSize = file->setsSize;
    o.configSetsOffsets = file->setsOffsets;
    o.configSetsRowHeight = file->setsRowHeight;
    fileText = file->text;
    if (file->fontName) {
        auto font = resolveFontArgument(context.services, *file->fontName, context.err, context.errIsTerminal,
                                        error, workFailed);
        if (!font) return false;
        const double x = o.config.horizontalOffsetX, y = o.config.verticalOffsetY;
        o.config = reduce(book_action::font{*font}, o.config);
        FontOffsetMemory(context.services.preferences()).recallInto(o.config);
        if (file->setsOffsets) {
            o.config.horizontalOffsetX = x;
            o.config.verticalOffsetY = y;
        }
    }
    return true;
}

// --size sets the text size; --row-height sets the height of a ruled row
// itself. (The edit action of that name sizes text and rows together, which
// is what --size already does while no row height is set.)
bool sizeOptions(const QCommandLineParser& p, BookConfig& config, QString* error) {
    double size = 0;
    if (!numberOption(p, "size", SheetLimits::kMinFontSize, SheetLimits::kMaxFontSize, size, error))
        return false;
    if (p.isSet("size")) config = reduce(book_action::textSize{size}, config);
    if (!numberOption(p, "row-height", SheetLimits::kMinRowHeight, SheetLimits::kMaxRowHeight, size, error))
        return false;
    if (p.isSet("row-height")) config.rowHeight = size;
    return true;
}

// False with a reason when the options cannot make a sheet; `workFailed`
// marks failures of the work (a download) rather than of the input.
bool buildOptions(const QCommandLineParser& p, CommandContext& context, RenderOptions& o, QString* error,
                  bool* workFailed) {
    std::optional<QString> fileText;
    if (!startFromConfigFile(p, context, o, fileText, error, workFailed)) return false;
    if (p.isSet("font-server"))
        context.services.settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                                                p.value("font-server"));
    if (p.isSet("font")) {
        auto font = resolveFontArgument(context.services, p.value("font"), context.err, context.errIsTerminal,
                                        error, workFailed);
        if (!font) return false;
        o.config = reduce(book_action::font{*font}, o.config);
        FontOffsetMemory(context.services.preferences()).recallInto(o.config);
    }
    // The option first: it decides whether the text keeps its breaks.
    if (p.isSet("keep-lines")) o.config = reduce(book_action::keepLineBreaks{true}, o.config);
    std::optional<QString> text = textFromOptions(p, context.services, error);
    if (!error->isEmpty()) return false;
    if (text && p.isSet("each-line")) {
        *error = QStringLiteral("give --each-line or a text option, not both: each line is a sheet's text");
        return false;
    }
    if (!text) text = fileText;
    if (text) o.config = reduce(book_action::updateContent{*text}, o.config);
    if (p.isSet("ruling")) {
        const auto type = rulingChoices().find(p.value("ruling"));
        if (!type) {
            *error = rulingChoices().unknownMessage(QStringLiteral("ruling"), p.value("ruling"));
            return false;
        }
        o.config = reduce(book_action::lineType{*lineTypeFromRaw(*type)}, o.config);
    }
    if (!sizeOptions(p, o.config, error)) return false;
    if (p.isSet("mode")) {
        const auto mode = modeChoices().find(p.value("mode"));
        if (!mode) {
            *error = modeChoices().unknownMessage(QStringLiteral("mode"), p.value("mode"));
            return false;
        }
        o.mode = *modeTypeFromRaw(*mode);
    }
    QString textHex = o.config.textColorHex;
    double opacity = o.config.textColorAlpha;
    if (!colorOption(p, "text-color", textHex, error) ||
        !numberOption(p, "text-opacity", 0, 1, opacity, error))
        return false;
    o.config = reduce(book_action::textColor{textHex, opacity}, o.config);
    QString hex = o.config.lineColorHex;
    if (!colorOption(p, "line-color", hex, error)) return false;
    o.config = reduce(book_action::lineColor{hex}, o.config);
    Worksheet worksheet = o.config.worksheet;
    // The colour of every line: the four-line baseline keeps its pink only
    // while no colour is given.
    if (p.isSet("line-color")) worksheet.patternLineColorHex = hex;
    if (!applyWorksheetOptions(p, worksheet, error)) return false;
    o.config = reduce(book_action::worksheet{worksheet}, o.config);
    hex = o.config.backgroundColorHex;
    if (!colorOption(p, "background", hex, error)) return false;
    o.config = reduce(book_action::backgroundColor{hex}, o.config);
    if (p.isSet("offset")) {
        // Set directly: a one-off render should not change the offsets the
        // app remembers for this font.
        const QStringList parts = p.value("offset").split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double x = parts.size() == 2 ? parts[0].trimmed().toDouble(&okX) : 0;
        const double y = parts.size() == 2 ? parts[1].trimmed().toDouble(&okY) : 0;
        const double limit = SheetLimits::kMaxOffset;
        if (!okX || !okY || !(std::abs(x) <= limit) || !(std::abs(y) <= limit)) {
            *error = QStringLiteral("--offset must be two numbers X,Y from %1 to %2, not \"%3\"")
                         .arg(-limit)
                         .arg(limit)
                         .arg(p.value("offset"));
            return false;
        }
        o.config.horizontalOffsetX = x;
        o.config.verticalOffsetY = y;
    }
    if (p.isSet("paper")) {
        const QString paper = p.value("paper").toLower();
        if (paper == QLatin1String("a4"))
            o.paper = QPageSize(QPageSize::A4);
        else if (paper == QLatin1String("letter"))
            o.paper = QPageSize(QPageSize::Letter);
        else {
            *error = QStringLiteral("--paper must be a4 or letter, not \"%1\"").arg(p.value("paper"));
            return false;
        }
        if (p.isSet("width")) {
            *error = QStringLiteral("give --width or --paper, not both: the paper sets the width");
            return false;
        }
        o.landscape = p.isSet("landscape");
        if (!numberOption(p, "margin", 0, 50, o.marginMm, error)) return false;
        // The tablet's default rows (about 50 mm) would put one line on a
        // page: paper without a size of its own gets school rows of 14 mm.
        if (!p.isSet("size") && !p.isSet("row-height") && !p.isSet("config"))
            o.config.rowHeight = SheetPaginator::pointsFromMillimetres(kPaperRowHeightMm);
        o.width = SheetPaginator::printableWidth(*o.paper, o.landscape,
                                                 SheetPaginator::pointsFromMillimetres(o.marginMm));
    } else if (p.isSet("landscape") || p.isSet("margin")) {
        *error = QStringLiteral("--landscape and --margin go with --paper");
        return false;
    }
    o.fit = !p.isSet("no-fit");
    o.keep.size = p.isSet("size") || o.configSetsSize;
    o.keep.offset = p.isSet("offset") || o.configSetsOffsets;
    // A size of the user's own with rows of no height of theirs: the rows
    // are made to hold the letters in the ruling's x-height band.
    o.keep.rowsFollowSize = o.keep.size && !p.isSet("row-height") && !o.configSetsRowHeight;
    o.dePunctuation = p.isSet("no-punctuation") || dePunctuationPreference(context.services.preferences());
    if (!numberOption(p, "width", 16, SheetExporter::kMaxPdfPageHeight, o.width, error)) return false;
    if (!numberOption(p, "scale", 0.1, 16, o.scale, error)) return false;
    o.output = p.value("output");
    if (o.output.isEmpty()) {
        const AppPaths& paths = context.services.paths();
        o.output =
            SheetExporter::pdfPathFor(paths.tmp(), o.config.font.name.value_or(QStringLiteral("Copybook")));
        if (!paths.ensureFolders()) {
            *error = QStringLiteral("cannot create %1").arg(paths.tmp());
            return false;
        }
    }
    const QString suffix = QFileInfo(o.output).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) {
        *error = QStringLiteral("the output must end in .pdf or .png: %1").arg(o.output);
        return false;
    }
    return true;
}

// Characters the face cannot draw would otherwise come out blank or as
// boxes without a word.
void reportMissingGlyphs(const SheetLayout& layout, const QString& label, QTextStream& err) {
    const QList<MissingGlyph> missing = missingGlyphs(layout.displayString, layout.font);
    if (missing.isEmpty()) return;
    // Grouped by the face that draws them instead, in order of appearance.
    QStringList families;
    QHash<QString, QStringList> byFamily;
    for (const MissingGlyph& m : missing) {
        const QString family = m.fallbackFamily.value_or(QString());
        if (!byFamily.contains(family)) families << family;
        byFamily[family] << m.character + QStringLiteral(" (") + codePointsOf(m.character) + QLatin1Char(')');
    }
    QStringList parts;
    for (const QString& family : families) {
        const QString characters = byFamily.value(family).join(QStringLiteral(", "));
        parts << characters + (family.isEmpty()
                                   ? QStringLiteral(", left blank: no face on this machine has them")
                                   : QStringLiteral(", drawn in ") + family);
    }
    err << "copybook render: " << label << "the face \"" << layout.font.family() << "\" has no glyph for "
        << parts.join(QStringLiteral("; ")) << "\n";
}

// The configuration a sheet of `text` is drawn with (the options' own text
// when `text` is absent): fitted to the lines for that text.
BookConfig sheetConfig(const RenderOptions& o, const std::optional<QString>& text) {
    BookConfig config = o.config;
    if (text) config = reduce(book_action::updateContent{*text}, config);
    if (o.fit) config = reduce(book_action::fitToLines{measureLineFit(config, o.keep)}, config);
    return config;
}

// "{line}" and "{n}" in `pattern` for sheet `n` of `count`; the line made a
// plain file name when `forFileName` (no separators, no leading dots).
QString expandLinePattern(const QString& pattern, const QString& line, int n, int count, bool forFileName) {
    const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
    const QString number = QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
    const QString value = forFileName ? plainFileNameFrom(line, QStringLiteral("line-") + number) : line;
    QString out = pattern;
    out.replace(QStringLiteral("{n}"), number);
    out.replace(QStringLiteral("{line}"), value);
    return out;
}

// The most sheets one --each-line run makes: a file of more lines is more
// likely a mistake (a whole book) than a class.
constexpr int kMaxEachLineSheets = 1000;

// One sheet per non-empty line of the --each-line file, each named by the
// -o pattern. Fails before anything is written when the lines cannot make
// distinct files.
std::optional<QList<SheetJob>> eachLineJobs(const QCommandLineParser& p, const RenderOptions& o,
                                            QString* error) {
    const auto read = readTextFile(p.value("each-line"), error);
    if (!read) return std::nullopt;
    QString all = *read;
    if (all.startsWith(QChar(0xFEFF))) all.remove(0, 1);
    QStringList lines;
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    if (lines.isEmpty()) {
        *error = QStringLiteral("%1 has no lines to make sheets of").arg(p.value("each-line"));
        return std::nullopt;
    }
    if (lines.size() > kMaxEachLineSheets) {
        *error = QStringLiteral("%1 has %2 lines; one run makes at most %3 sheets")
                     .arg(p.value("each-line"))
                     .arg(lines.size())
                     .arg(kMaxEachLineSheets);
        return std::nullopt;
    }
    const bool named = p.value("output").contains(QStringLiteral("{line}")) ||
                       p.value("output").contains(QStringLiteral("{n}"));
    if (lines.size() > 1 && !named) {
        *error = QStringLiteral(
            "with --each-line, -o must name each file with {line} or {n} (like -o "
            "\"sheets/{n}-{line}.pdf\")");
        return std::nullopt;
    }
    QList<SheetJob> jobs;
    QHash<QString, int> byOutput;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        RenderOptions forLine = o;
        if (auto& title = forLine.config.worksheet.title) {
            title = expandLinePattern(*title, lines[i], n, count, false);
            if (title->size() > Worksheet::kMaxTitleLength) {
                *error = QStringLiteral("line %1 makes the title longer than %2 characters")
                             .arg(n)
                             .arg(Worksheet::kMaxTitleLength);
                return std::nullopt;
            }
        }
        SheetJob job;
        job.config = sheetConfig(forLine, lines[i]);
        job.output = expandLinePattern(o.output, lines[i], n, count, true);
        job.label = QStringLiteral("line %1: ").arg(n);
        const QString key = QFileInfo(job.output).absoluteFilePath();
        if (const auto seen = byOutput.find(key); seen != byOutput.end()) {
            *error = QStringLiteral("lines %1 and %2 would both be written to %3; add {n} to the name")
                         .arg(seen.value())
                         .arg(n)
                         .arg(job.output);
            return std::nullopt;
        }
        byOutput.insert(key, n);
        jobs << job;
    }
    return jobs;
}

// Writes one sheet; the files written go to the output, notes and errors
// to the error stream.
bool renderSheet(CommandContext& context, const RenderOptions& options, const SheetJob& job) {
    SheetRenderer renderer(job.config, options.mode, options.dePunctuation, options.width);
    renderer.setGlyphCache(&context.services.glyphCache());
    reportMissingGlyphs(renderer.layout(), job.label, context.err);
    const bool png = QFileInfo(job.output).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QString error;
    bool ok = false;
    bool footerLeftOff = false;
    QStringList written{job.output};
    // A long sheet takes a while: on a terminal a line counts it up.
    std::function<void(double)> progress;
    bool progressShown = false;
    if (context.errIsTerminal) {
        progress = [&context, &job, &progressShown](double f) {
            progressShown = true;
            context.err << "\r" << job.label << "rendering " << qRound(f * 100) << "%" << Qt::flush;
        };
    }
    const SheetFooter footer{
        context.services.settings().value(QString::fromLatin1(settings_keys::storeAddress))};
    if (options.paper) {
        const SheetPaginator pages(renderer, *options.paper, options.landscape,
                                   SheetPaginator::pointsFromMillimetres(options.marginMm), footer);
        footerLeftOff = pages.footerLeftOff();
        if (png) {
            written = pages.writePngs(job.output, options.scale, &error, progress);
            ok = !written.isEmpty();
        } else {
            ok = pages.writePdf(job.output, &error, progress);
        }
    } else {
        const SheetExporter exporter(renderer, footer);
        if (png) {
            ok = exporter.writePng(job.output, options.scale, &error, progress);
        } else {
            footerLeftOff = exporter.pdfFooterLeftOff();
            ok = exporter.writePdf(job.output, &error, progress);
        }
    }
    // The progress line ends where it stands, whatever the outcome.
    if (progressShown) context.err << "\n";
    if (!ok) {
        context.err << "copybook render: " << job.label << error << "\n";
        return false;
    }
    if (footerLeftOff)
        context.err << "copybook render: " << job.label
                    << "the footer is left out: the last page has no room for it, and it would not "
                       "take a page of its own\n";
    for (const QString& file : written) context.out << QFileInfo(file).absoluteFilePath() << "\n";
    return true;
}

}  // namespace

int runRender(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Make a copybook sheet as a vector PDF or a PNG."));
    addRenderOptions(parser);
    const QString epilog = QStringLiteral("Ruling styles (--ruling):\n") + rulingChoices().describe() +
                           QStringLiteral("\n\nModes (--mode):\n") + modeChoices().describe() +
                           QStringLiteral("\n\n") + describeWorksheetChoices() + QStringLiteral("\n");
    if (const auto exit = parseCommandLine(parser, "render", context, epilog)) return *exit;
    RenderOptions options;
    QString error;
    bool workFailed = false;
    if (!buildOptions(parser, context, options, &error, &workFailed)) {
        context.err << "copybook render: " << error << "\n";
        return workFailed ? kExitFailure : kExitUsage;
    }
    QList<SheetJob> jobs;
    if (parser.isSet("each-line")) {
        const auto batch = eachLineJobs(parser, options, &error);
        if (!batch) {
            context.err << "copybook render: " << error << "\n";
            return kExitUsage;
        }
        jobs = *batch;
    } else {
        jobs << SheetJob{sheetConfig(options, std::nullopt), options.output, QString()};
    }
    // One process draws the whole batch: the faces, the glyph images and
    // the platform are set up once.
    for (const SheetJob& job : std::as_const(jobs)) {
        if (!renderSheet(context, options, job)) return kExitFailure;
    }
    return kExitOk;
}

}  // namespace copybook::cli
