#include "cli/FontArgument.h"

#include "catalog/FontLibraryViewModel.h"
#include "catalog/LanguageConvertor.h"
#include "catalog/SystemNameMap.h"
#include "fonts/FontDownloader.h"
#include "fonts/FontRegistrar.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>

namespace copybook::cli {

namespace {

// A catalogue entry by display name, then by face key, then by display
// name ignoring case.
std::optional<HZFont> findInCatalogue(const QString& value) {
    const QList<HZFont>& fonts = FontLibraryViewModel::shared().cache;
    for (const HZFont& f : fonts)
        if (f.name == value) return f;
    for (const HZFont& f : fonts)
        if (f.systemName == value) return f;
    for (const HZFont& f : fonts)
        if (f.name && f.name->compare(value, Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
}

void drawProgress(QTextStream& progress, const QString& name, double fraction) {
    const int percent = qBound(0, qRound(fraction * 100), 100);
    const int filled = percent * 30 / 100;
    progress << "\rDownloading " << name << " [" << QString(filled, QLatin1Char('#'))
             << QString(30 - filled, QLatin1Char(' ')) << "] " << QString::number(percent).rightJustified(3) << "%";
    progress.flush();
}

// Fetches the font's archive, waiting here until the final report.
bool download(const HZFont& font, QTextStream& progress, bool progressIsTerminal, QString* error) {
    const QString name = font.name.value_or(QString());
    QEventLoop loop;
    bool ok = false;
    FontDownloader::shared().downloadFont(
        font, [&](bool success, double fraction, bool finished, const std::optional<DownloadError>& failure) {
            if (!finished) {
                if (progressIsTerminal) drawProgress(progress, name, fraction);
                return;
            }
            if (progressIsTerminal) {
                if (success) drawProgress(progress, name, 1.0);
                progress << "\n";
                progress.flush();
            }
            ok = success;
            if (failure) *error = QStringLiteral("cannot download \"%1\": %2").arg(name, failure->message);
            loop.quit();
        });
    loop.exec();
    return ok;
}

// Makes a catalogue font drawable: built-in faces as they stand, others
// from their archive (fetched first when absent), registered once per run.
std::optional<HZFont> provide(HZFont font, QTextStream& progress, bool progressIsTerminal, QString* error) {
    const QString name = font.name.value_or(QString());
    SystemNameMap& map = SystemNameMap::shared();
    if (const auto face = map.value(name)) {
        font.systemName = *face;
        return font;
    }
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) return font;

    if (!FontLibraryViewModel::isDownloaded(font) && !download(font, progress, progressIsTerminal, error))
        return std::nullopt;
    const FontRegistration r = FontRegistrar::extractAndRegister(font, map);
    if (!r.family) {
        *error = QStringLiteral("cannot use the font \"%1\": %2").arg(name, r.detail);
        return std::nullopt;
    }
    font.systemName = *r.family;
    map.set(name, *r.family);
    return font;
}

}  // namespace

std::optional<HZFont> resolveFontArgument(const QString& value, QTextStream& progress, bool progressIsTerminal,
                                          QString* error, bool* workFailed) {
    const QFileInfo info(value);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("woff2") ||
        suffix == QLatin1String("woff")) {
        if (!info.isFile()) {
            *error = QStringLiteral("no font file at %1").arg(value);
            return std::nullopt;
        }
        const auto family = LanguageConvertor::loadFontWithPath(info.absoluteFilePath());
        if (!family) {
            *error = QStringLiteral("%1 is not a font file this system can use").arg(value);
            return std::nullopt;
        }
        HZFont font;
        font.systemName = *family;
        font.name = info.completeBaseName();
        return font;
    }
    if (const auto entry = findInCatalogue(value)) {
        auto font = provide(*entry, progress, progressIsTerminal, error);
        if (!font && workFailed) *workFailed = true;
        return font;
    }
    if (!QFontDatabase::hasFamily(value) && QFont::substitutes(value).isEmpty()) {
        *error = QStringLiteral("unknown font \"%1\" (see 'copybook fonts')").arg(value);
        return std::nullopt;
    }
    HZFont font;
    font.systemName = value;
    font.name = value;
    return font;
}

}  // namespace copybook::cli
