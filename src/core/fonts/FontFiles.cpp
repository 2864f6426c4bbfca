/*
 * Turns a catalogue entry into the places and names its download uses, and decides whether a
 * registered face is that entry's font. Every path and address is built only from a file name that
 * isPlainFileName accepts, obtained through plainFile(). Names are compared by splitting them into
 * case-folded words at spaces, underscores and hyphens. Two names match when their joined words
 * are equal or when one word list starts with the other.
 */
#include "core/fonts/FontFiles.h"

#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"

#include <QRegularExpression>
#include <algorithm>

namespace copybook::font_files {

namespace {
std::optional<QString> plainFile(const HZFont& font) {
    const QString file = font.file.value_or(QString());
    if (!isPlainFileName(file)) return std::nullopt;
    return file;
}

// The words of a face or font name, folded: "Kaushan-Script_Regular" and
// "kaushan script regular" give the same words.
QStringList nameWords(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[\\s_\\-]+"));
    return name.toCaseFolded().split(separators, Qt::SkipEmptyParts);
}

bool startsWithWords(const QStringList& words, const QStringList& prefix) {
    // An empty prefix never matches, so a name made only of separators matches nothing.
    if (prefix.isEmpty() || prefix.size() > words.size()) return false;
    return std::equal(prefix.cbegin(), prefix.cend(), words.cbegin());
}

bool sameFamily(const QStringList& face, const QStringList& catalogue) {
    // Joining the words catches a split difference: "Kaushan Script" and "KaushanScript" both join
    // to "kaushanscript".
    if (face.join(QString()) == catalogue.join(QString())) return true;
    return startsWithWords(face, catalogue) || startsWithWords(catalogue, face);
}

}  // namespace

bool faceMatches(const HZFont& font, const QString& family) {
    const QStringList face = nameWords(family);
    if (face.isEmpty()) return false;
    if (font.name && sameFamily(face, nameWords(*font.name))) return true;
    if (!font.systemName) return false;
    // The version suffix goes before comparing: "Lobster-2" loses "-2" and compares as "Lobster".
    static const QRegularExpression version(QStringLiteral("-\\d+$"));
    QString system = *font.systemName;
    system.remove(version);
    return sameFamily(face, nameWords(system));
}

std::optional<QString> archivePath(const AppPaths& paths, const HZFont& font) {
    const auto file = plainFile(font);
    if (!file) return std::nullopt;
    return paths.documentPath(*file);
}

std::optional<QString> extractionFolder(const AppPaths& paths, const HZFont& font) {
    const auto file = plainFile(font);
    if (!file) return std::nullopt;
    return paths.tmp() + QLatin1Char('/') + *file;
}

QString fontFileName(const HZFont& font) {
    const QString name = font.name.value_or(QString());
    const QString file = font.file.value_or(QString());
    // Example: name "Bar" with file "Bar.zip" gives "Bar.ttf"; with file "Bar-EN.otf" it contains
    // "EN" and gives "Bar.otf".
    if (!file.contains(QLatin1String("EN"))) return name + QStringLiteral(".ttf");
    return name + QLatin1Char('.') + file.section(QLatin1Char('.'), -1);
}

std::optional<QUrl> downloadUrl(const AppSettings& settings, const HZFont& font) {
    const auto file = plainFile(font);
    if (!file) return std::nullopt;
    QString base = settings.value(QString::fromLatin1(settings_keys::fontServerBase));
    // The trailing slash makes resolved() place "en/" under the base path: base path /fonts gives
    // /fonts/en/, while without the slash the last segment would be replaced and give /en/.
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QUrl baseUrl(base, QUrl::StrictMode);
    const QString scheme = baseUrl.scheme();
    if (!baseUrl.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    QUrl url = baseUrl.resolved(QUrl(QStringLiteral("en/")));
    url.setPath(url.path() + *file);
    return url;
}

QString archivePassword(const AppSettings& settings) {
    return settings.value(QString::fromLatin1(settings_keys::archivePassword));
}

qint64 maxArchiveBytes(const AppSettings& settings) {
    bool ok = false;
    const qint64 value = settings.value(QString::fromLatin1(settings_keys::maxArchiveBytes)).toLongLong(&ok);
    // An unparsable, zero or negative setting falls back to 64 MiB, that is 67108864 bytes.
    return ok && value > 0 ? value : 64LL * 1024 * 1024;
}

}  // namespace copybook::font_files
