#pragma once

#include "core/catalog/BuiltInFaces.h"
#include "core/model/HZFont.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace copybook {

class AppPaths;
class LanguageConvertor;
class SystemNameMap;

// The fonts a user can choose: the built-in list (no download needed)
// followed by the downloadable catalogue read from the data resource "f",
// split into a handwriting group and a classic group. One instance for the
// process, made by the composition root. Main thread only.
class FontLibraryViewModel {
public:
    static constexpr const char* kHandwritingKey = "handwriting";
    static constexpr const char* kClassicKey = "clasic";

    // A catalogue built from given bytes; nullopt stands for a missing
    // resource (then everything stays empty). Fonts whose systemName is an
    // installed family get an entry in `map`. A built-in font that `faces`
    // finds no face for is left out, so that no font is offered under a
    // name it cannot be drawn in.
    // `convertor` gives the search its transcriptions.
    FontLibraryViewModel(const std::optional<QByteArray>& resource, SystemNameMap& map,
                         const LanguageConvertor& convertor, const BuiltInFaces& faces = BuiltInFaces());

    QList<HZFont> cache;
    QMap<QString, QList<HZFont>> cacheDic;

    // The 80 fonts that need no download, the default face first, whether
    // or not this machine can draw them.
    static QList<HZFont> builtInFonts();
    // Their systemName values.
    static const QSet<QString>& systemFamilySet();
    // systemName values that make a font a handwriting font.
    static const QSet<QString>& handwritingFamilies();

    // True when the font can be used without downloading it into the
    // documents of `paths`.
    static bool isDownloaded(const AppPaths& paths, const HZFont& font);
    // The fonts of `list` matching what the user typed: whole-name matches
    // first, then the rest, each in list order.
    QList<HZFont> searchFonts(const QList<HZFont>& list, const std::optional<QString>& text) const;

private:
    const LanguageConvertor& m_convertor;
};

}  // namespace copybook
