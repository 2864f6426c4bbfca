#include "cli/RenderCommand.h"

#include "cli/FontArgument.h"
#include "model/BookConfig.h"
#include "model/Color.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/Preferences.h"
#include "services/AppServices.h"
#include "sheet/BookReducer.h"
#include "sheet/SheetExporter.h"
#include "sheet/SheetRenderer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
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
};

void addOptions(QCommandLineParser& p) {
    p.addOptions({
        {"text", "The practice text.", "TEXT"},
        {"text-file", "Read the practice text from FILE (UTF-8).", "FILE"},
        {"config", "Start from a sheet configuration (JSON).", "FILE"},
        {"font", "Font family, catalogue font, or .ttf/.otf/.woff2 file.", "FONT"},
        {"font-server", "Address of the font server (overrides the setting).", "URL"},
        {"ruling", "Ruling style: none, dangxian, sixian, sanxian, liuxian, liuxianShadow, esGexian, "
                   "esGexianShadow, sixianXu, xuxiangezi.", "STYLE"},
        {"size", "Text size in points; the rows keep their height.", "POINTS"},
        {"row-height", "Text size in points with rows fitted to it.", "POINTS"},
        {"mode", "tracing (text on every row) or copying (an empty row under each).", "MODE"},
        {"text-color", "Text colour, hex (000000).", "HEX"},
        {"text-opacity", "Text opacity, 0 to 1.", "VALUE"},
        {"line-color", "Ruling colour, hex (FF0000).", "HEX"},
        {"background", "Background colour, hex (FFFFFF).", "HEX"},
        {"offset", "Text offset in points against the rows.", "X,Y"},
        {"no-punctuation", "Hide punctuation marks."},
        {"width", "Sheet width in points, 16 to 14400 (default 1024).", "POINTS"},
        {"scale", "PNG pixels per point (default 2).", "FACTOR"},
        {"no-footer", "Leave out the footer with the QR code."},
        {{"o", "output"}, "Write to OUT.pdf or OUT.png (default: a PDF in the app's tmp folder).", "OUT"},
    });
}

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

std::optional<BookConfig> loadConfigFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is not valid JSON: %2 at offset %3")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("%1 must hold one sheet configuration object").arg(path);
        return std::nullopt;
    }
    QString why;
    auto config = BookConfig::fromJson(doc.object(), &why);
    if (!config) *error = QStringLiteral("%1: %2").arg(path, why);
    return config;
}

// False with a reason when the options cannot make a sheet; `workFailed`
// marks failures of the work (a download) rather than of the input.
bool buildOptions(const QCommandLineParser& p, CommandContext& context, RenderOptions& o, QString* error,
                  bool* workFailed) {
    if (p.isSet("config")) {
        auto config = loadConfigFile(p.value("config"), error);
        if (!config) return false;
        o.config = *config;
    } else {
        o.config = BookConfig::makeDefault(true);
    }
    if (p.isSet("font-server")) AppSettings::setOverride(QString::fromLatin1(settings_keys::fontServerBase), p.value("font-server"));
    if (p.isSet("font")) {
        auto font = resolveFontArgument(context.services, p.value("font"), context.err, context.errIsTerminal, error, workFailed);
        if (!font) return false;
        o.config = reduce(book_action::font{*font}, o.config, &context.services.preferences());
    }
    if (p.isSet("text") && p.isSet("text-file")) {
        *error = QStringLiteral("give --text or --text-file, not both");
        return false;
    }
    if (p.isSet("text")) o.config = reduce(book_action::updateContent{p.value("text")}, o.config);
    if (p.isSet("text-file")) {
        QFile file(p.value("text-file"));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
        o.config = reduce(book_action::updateContent{QString::fromUtf8(file.readAll())}, o.config);
    }
    if (p.isSet("ruling")) {
        auto type = lineTypeFromCaseName(p.value("ruling"));
        if (!type) {
            *error = QStringLiteral("unknown --ruling \"%1\"").arg(p.value("ruling"));
            return false;
        }
        o.config = reduce(book_action::lineType{*type}, o.config);
    }
    double size = 0;
    if (!numberOption(p, "size", 1, 2000, size, error)) return false;
    if (p.isSet("size")) o.config = reduce(book_action::textSize{size}, o.config);
    if (!numberOption(p, "row-height", 1, 2000, size, error)) return false;
    if (p.isSet("row-height")) o.config = reduce(book_action::rowHeight{size}, o.config);
    if (p.isSet("mode")) {
        const QString mode = p.value("mode");
        if (mode == QLatin1String("tracing")) o.mode = ModeType::mh;
        else if (mode == QLatin1String("copying")) o.mode = ModeType::lm;
        else {
            *error = QStringLiteral("--mode must be tracing or copying, not \"%1\"").arg(mode);
            return false;
        }
    }
    QString textHex = o.config.textColorHex;
    double opacity = o.config.textColorAlpha;
    if (!colorOption(p, "text-color", textHex, error) || !numberOption(p, "text-opacity", 0, 1, opacity, error))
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
        if (!okX || !okY || std::abs(x) > 10000 || std::abs(y) > 10000) {
            *error = QStringLiteral("--offset must be two numbers X,Y, not \"%1\"").arg(p.value("offset"));
            return false;
        }
        o.config.horizontalOffsetX = x;
        o.config.verticalOffsetY = y;
    }
    o.dePunctuation = p.isSet("no-punctuation") || context.services.preferences().value(QString::fromLatin1(kDePunctuationKey), false).toBool();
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

}  // namespace

int runRender(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Make a copybook sheet as a vector PDF or a PNG."));
    addOptions(parser);
    if (const auto exit = parseCommandLine(parser, "render", context)) return *exit;
    RenderOptions options;
    QString error;
    bool workFailed = false;
    if (!buildOptions(parser, context, options, &error, &workFailed)) {
        context.err << "copybook render: " << error << "\n";
        return workFailed ? kExitFailure : kExitUsage;
    }

    const SheetRenderer renderer(options.config, options.mode, options.dePunctuation, options.width);
    const SheetExporter exporter(renderer, options.footer);
    const bool png = QFileInfo(options.output).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    if (png) {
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
    context.out << QFileInfo(options.output).absoluteFilePath() << "\n";
    return kExitOk;
}

}  // namespace copybook::cli
