/*
 * Builds the font catalogue once, from the built-in fonts and a JSON resource, and answers font
 * searches. The constructor fills cache with the drawable built-ins first, then the catalogue
 * entries that carry both names. It then splits cache into the handwriting and classic lists in
 * cacheDic, and records in the name map each font whose systemName is a built-in family. After
 * construction, searchFonts uses only the convertor, and isDownloaded is static.
 */
#include "core/catalog/FontLibraryViewModel.h"

#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/model/JsonLoader.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Logging.h"

#include <QFile>
#include <QFileInfo>

namespace copybook {

namespace {

// Classification and search key on both names; an entry without them could
// never be shown sensibly, so it is left out rather than half-used.
QList<HZFont> usableEntries(const QList<HZFont>& decoded) {
    QList<HZFont> out;
    out.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const HZFont& f = decoded.at(i);
        if (!f.systemName || !f.name) {
            // i is the position in the decoded array, so the log points at the right JSON element
            // even after earlier entries were skipped.
            qCWarning(lcCatalog) << "catalogue entry" << i << "lacks systemName or name; skipped";
            continue;
        }
        out.append(f);
    }
    return out;
}

QList<HZFont> drawableBuiltIns(const BuiltInFaces& faces) {
    QList<HZFont> out;
    for (const HZFont& f : FontLibraryViewModel::builtInFonts()) {
        if (!faces.faceFor(f.systemName.value_or(QString()))) {
            // Expected on most machines for a few faces: the debug log, not a warning.
            qCInfo(lcCatalog).noquote() << "built-in font" << f.name.value_or(QString())
                                        << "has no face on this machine and no stand-in; left out";
            continue;
        }
        out.append(f);
    }
    return out;
}

}  // namespace

FontLibraryViewModel::FontLibraryViewModel(const std::optional<QByteArray>& resource, SystemNameMap& map,
                                           const LanguageConvertor& convertor, const BuiltInFaces& faces)
    : m_convertor(convertor) {
    // Returning here leaves cache and cacheDic empty, built-ins included, so the all, handwriting
    // and classic tabs get empty lists.
    if (!resource) {
        qCWarning(lcCatalog) << "font catalogue resource missing; the catalogue is empty";
        return;
    }
    cache = drawableBuiltIns(faces);
    cache.append(usableEntries(decodeJsonArray<HZFont>(*resource)));

    QList<HZFont> handwriting;
    QList<HZFont> classic;
    for (const HZFont& f : std::as_const(cache)) {
        // A font whose systemName is missing or not in handwritingFamilies goes to classic, so the
        // two lists together hold every cached font exactly once, in cache order.
        const bool isHandwriting = f.systemName && handwritingFamilies().contains(*f.systemName);
        (isHandwriting ? handwriting : classic).append(f);
    }
    for (const HZFont& f : std::as_const(cache)) {
        // Only names in the built-in family set reach the map; a downloadable entry is mapped only
        // if its systemName reuses one of those families.
        if (f.systemName && f.name && systemFamilySet().contains(*f.systemName))
            map.set(*f.name, *f.systemName);
    }
    cacheDic.insert(QString::fromLatin1(kHandwritingKey), handwriting);
    cacheDic.insert(QString::fromLatin1(kClassicKey), classic);
}

bool FontLibraryViewModel::isDownloaded(const AppPaths& paths, const HZFont& font) {
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) return true;
    const QString file = font.file.value_or(QString());
    // With no file name, the font counts as present exactly when the documents folder exists.
    if (file.isEmpty()) return QFileInfo::exists(paths.documents() + QLatin1Char('/'));
    // A name that would leave the documents folder never counts as present;
    // the download refuses it as well.
    if (!isPlainFileName(file)) return false;
    return QFileInfo::exists(paths.documentPath(file));
}

QList<HZFont> FontLibraryViewModel::searchFonts(const QList<HZFont>& list,
                                                const std::optional<QString>& text) const {
    const QString keyword =
        m_convertor.traditionalToSimplified(text.value_or(QString())).value_or(QString()).toLower();
    // As in the text search, a missing, empty or all-space query returns list unchanged.
    if (QString(keyword).remove(QLatin1Char(' ')).isEmpty()) return list;

    QList<HZFont> exact;
    QList<HZFont> partial;
    for (const HZFont& f : list) {
        const QString name = f.name.value_or(QString());
        const bool matches =
            name.toLower().contains(keyword) || m_convertor.getPinyin(name).toLower().contains(keyword);
        if (!matches) continue;
        (name == keyword ? exact : partial).append(f);
    }
    return exact + partial;
}

}  // namespace copybook
