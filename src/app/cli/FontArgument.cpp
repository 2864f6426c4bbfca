/*
 * Resolves a --font value in a fixed order: a path with a font suffix is loaded as a file, else a
 * catalogue entry is provided through the shared FontProvider, else a family the font database or
 * its substitutes know is used by name. A catalogue font is provided synchronously: a local event
 * loop runs until the provider's finished signal, and a progress bar is drawn meanwhile. Each
 * failure returns nullopt with a one-line message in *error.
 */
#include "app/cli/FontArgument.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/fonts/FontProvider.h"
#include "core/services/AppServices.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>

namespace copybook::cli {

namespace {

// A catalogue entry by display name, then by face key, then by display
// name ignoring case.
std::optional<HZFont> findInCatalogue(const FontLibraryViewModel& catalogue, const QString& value) {
    // Three passes rather than one, so an exact display name anywhere in the list beats a face-key
    // or case-insensitive match that comes earlier.
    const QList<HZFont>& fonts = catalogue.cache;
    for (const HZFont& f : fonts)
        if (f.name == value) return f;
    for (const HZFont& f : fonts)
        if (f.systemName == value) return f;
    for (const HZFont& f : fonts)
        if (f.name && f.name->compare(value, Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
}

void drawProgress(QTextStream& progress, const QString& name, double fraction) {
    // A fraction of 0.5 gives 50 percent and 50*30/100 = 15 filled cells of the 30; fractions
    // outside 0..1 are clamped.
    const int percent = qBound(0, qRound(fraction * 100), 100);
    const int filled = percent * 30 / 100;
    // Each call starts with a carriage return, so the bar redraws itself on one terminal line
    // instead of adding lines.
    progress << "\rDownloading " << name << " [" << QString(filled, QLatin1Char('#'))
             << QString(30 - filled, QLatin1Char(' ')) << "] " << QString::number(percent).rightJustified(3)
             << "%";
    progress.flush();
}

// Makes a catalogue font drawable through the provider, waiting here for
// its end: built-in faces as they stand, others from their archive
// (fetched first when absent), registered once per run.
std::optional<HZFont> provide(FontProvider& provider, const HZFont& font, QTextStream& progress,
                              bool progressIsTerminal, QString* error) {
    const QString name = font.name.value_or(QString());
    bool drawing = false;
    // Ends the bar's line only if a bar was drawn; on extracting the bar is first filled to 100
    // percent so the finished download never shows a short bar.
    auto endProgressLine = [&](bool complete) {
        if (!drawing) return;
        if (complete) drawProgress(progress, name, 1.0);
        progress << "\n";
        progress.flush();
        drawing = false;
    };
    QEventLoop loop;
    std::optional<FontProvider::Result> result;
    // The connections hang off this local receiver, so they are dropped when it is destroyed at
    // return and later provider signals cannot reach the captured locals.
    QObject receiver;
    QObject::connect(&provider, &FontProvider::progress, &receiver, [&](double fraction) {
        // Without a terminal no bar is drawn, so drawing stays false and endProgressLine writes no
        // newline.
        if (!progressIsTerminal) return;
        drawing = true;
        drawProgress(progress, name, fraction);
    });
    QObject::connect(&provider, &FontProvider::extracting, &receiver, [&] { endProgressLine(true); });
    QObject::connect(&provider, &FontProvider::finished, &receiver, [&](const FontProvider::Result& r) {
        result = r;
        loop.quit();
    });
    provider.provide(font);
    // finished may be emitted during provide() itself, so the loop runs only when no result has
    // arrived; starting it after quit would wait for a signal already sent.
    if (!result) loop.exec();
    // Closes a bar left open by a download that ended before extracting, without filling it.
    endProgressLine(false);

    switch (result->outcome) {
        case FontProvider::Outcome::Ready:
            return result->font;
        case FontProvider::Outcome::DownloadFailed:
        case FontProvider::Outcome::Cancelled:
            *error = QStringLiteral("cannot download \"%1\": %2").arg(name, result->detail);
            return std::nullopt;
        case FontProvider::Outcome::LoadFailed:
        case FontProvider::Outcome::NotAFont:
            break;
    }
    *error = QStringLiteral("cannot use the font \"%1\": %2").arg(name, result->detail);
    return std::nullopt;
}

}  // namespace

std::optional<HZFont> resolveFontArgument(AppServices& services, const QString& value, QTextStream& progress,
                                          bool progressIsTerminal, QString* error, bool* workFailed) {
    const QFileInfo info(value);
    if (isFontFilePath(value)) {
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
    if (const auto entry = findInCatalogue(services.fontCatalogue(), value)) {
        auto font = provide(services.fontProvider(), *entry, progress, progressIsTerminal, error);
        // Only a catalogue font that fails to provide sets workFailed; a bad path or an unknown
        // name leaves it untouched, so the caller can tell failed work from wrong input.
        if (!font && workFailed) *workFailed = true;
        return font;
    }
    // A value that is neither an installed family nor has substitutes is rejected; one with
    // substitutes is accepted and used under its own name.
    if (!QFontDatabase::hasFamily(value) && QFont::substitutes(value).isEmpty()) {
        *error = QStringLiteral("unknown font \"%1\" (see 'copybook fonts')").arg(value);
        return std::nullopt;
    }
    HZFont font;
    font.systemName = value;
    font.name = value;
    return font;
}

bool isFontFilePath(const QString& value) {
    const QString suffix = QFileInfo(value).suffix().toLower();
    return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") ||
           suffix == QLatin1String("woff2") || suffix == QLatin1String("woff");
}

}  // namespace copybook::cli
