#include "cli/RenderCommand.h"

#include "catalog/ContentManager.h"
#include "cli/FontArgument.h"
#include "cli/LibraryText.h"
#include "cli/OptionChoices.h"
#include "cli/RenderOptionList.h"
#include "cli/SheetConfigFile.h"
#include "model/BookConfig.h"
#include "model/Color.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/Preferences.h"
#include "services/AppServices.h"
#include "sheet/BookReducer.h"
#include "sheet/FontOffsetMemory.h"
#include "sheet/LineFitter.h"
#include "sheet/MissingGlyphs.h"
#include "sheet/SheetExporter.h"
#include "sheet/SheetLimits.h"
#include "sheet/SheetPaginator.h"
#include "sheet/SheetRenderer.h"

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
    bool footer = true;
    QString output;
    std::optional<QPageSize> paper;
    bool landscape = false;
    double marginMm = 12;
    // Placement a configuration file gives is the user's, like --size.
    bool configSetsSize = false;
    bool configSetsOffsets = false;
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

// The practice text the options name, if any: --text, --text-file or a
// library title. Empty optional with no error: no text option was given.
std::optional<QString> textFromOptions(const QCommandLineParser& p, AppServices& services, QString* error) {
    const int given = int(p.isSet("text")) + int(p.isSet("text-file")) + int(p.isSet("text-from"));
    if (given > 1) {
        *error = QStringLiteral("give one of --text, --text-file and --text-from, not both");
        return std::nullopt;
    }
    if (p.isSet("text")) return p.value("text");
    if (p.isSet("text-file")) {
        QFile file(p.value("text-file"));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return std::nullopt;
        }
        return QString::fromUtf8(file.readAll());
    }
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
        AppSettings::setOverride(QString::fromLatin1(settings_keys::fontServerBase), p.value("font-server"));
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
    if (!p.isSet("no-fit")) {
        // Stand the letters on the lines; what the user gave stays.
        LineFitKeep keep;
        keep.size = p.isSet("size") || o.configSetsSize;
        keep.offset = p.isSet("offset") || o.configSetsOffsets;
        o.config = reduce(book_action::fitToLines{measureLineFit(o.config, keep)}, o.config);
    }
    o.dePunctuation =
        p.isSet("no-punctuation") ||
        context.services.preferences().value(QString::fromLatin1(kDePunctuationKey), false).toBool();
    if (!numberOption(p, "width", 16, SheetExporter::kMaxPdfPageHeight, o.width, error)) return false;
    if (!numberOption(p, "scale", 0.1, 16, o.scale, error)) return false;
    o.footer = !p.isSet("no-footer");
    o.output = p.value("output");
    if (o.output.isEmpty()) {
        o.output = SheetExporter::pdfPathFor(o.config.font.name.value_or(QStringLiteral("Copybook")));
        if (!AppPaths::ensureFolders()) {
            *error = QStringLiteral("cannot create %1").arg(AppPaths::tmp());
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
void reportMissingGlyphs(const SheetLayout& layout, QTextStream& err) {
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
    err << "copybook render: the face \"" << layout.font.family() << "\" has no glyph for "
        << parts.join(QStringLiteral("; ")) << "\n";
}

}  // namespace

int runRender(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Make a copybook sheet as a vector PDF or a PNG."));
    addRenderOptions(parser);
    const QString epilog = QStringLiteral("Ruling styles (--ruling):\n") + rulingChoices().describe() +
                           QStringLiteral("\n\nModes (--mode):\n") + modeChoices().describe() +
                           QStringLiteral("\n");
    if (const auto exit = parseCommandLine(parser, "render", context, epilog)) return *exit;
    RenderOptions options;
    QString error;
    bool workFailed = false;
    if (!buildOptions(parser, context, options, &error, &workFailed)) {
        context.err << "copybook render: " << error << "\n";
        return workFailed ? kExitFailure : kExitUsage;
    }

    const SheetRenderer renderer(options.config, options.mode, options.dePunctuation, options.width);
    reportMissingGlyphs(renderer.layout(), context.err);
    const SheetExporter exporter(renderer, options.footer);
    const bool png =
        QFileInfo(options.output).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    QStringList written{options.output};
    if (options.paper) {
        const SheetPaginator pages(renderer, *options.paper, options.landscape,
                                   SheetPaginator::pointsFromMillimetres(options.marginMm), options.footer);
        if (png) {
            written = pages.writePngs(options.output, options.scale, &error);
            ok = !written.isEmpty();
        } else {
            ok = pages.writePdf(options.output, &error);
        }
    } else if (png) {
        std::function<void(double)> progress;
        if (context.errIsTerminal) {
            progress = [&context](double f) {
                context.err << "\rrendering " << qRound(f * 100) << "%" << Qt::flush;
            };
        }
        ok = exporter.writePng(options.output, options.scale, &error, progress);
        if (context.errIsTerminal) context.err << "\n";
    } else {
        ok = exporter.writePdf(options.output, &error);
    }
    if (!ok) {
        context.err << "copybook render: " << error << "\n";
        return kExitFailure;
    }
    for (const QString& file : written) context.out << QFileInfo(file).absoluteFilePath() << "\n";
    return kExitOk;
}

}  // namespace copybook::cli
