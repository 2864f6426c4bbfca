#include "core/catalog/HZFontSection.h"

#include "core/catalog/FontLibraryViewModel.h"

#include <QCoreApplication>

namespace copybook {

namespace {
// Asked afresh each time: the titles follow the language the translator
// installed gives, and a section is made once per screen, not per frame.
QString localisedTitle(const char* key) { return qtTrId(key); }
}  // namespace

HZFontSection HZFontSection::all(const FontLibraryViewModel& catalogue) {
    //: Tab with every font
    return {localisedTitle(QT_TRID_NOOP("all")), catalogue.cache, QStringLiteral("all")};
}

HZFontSection HZFontSection::handwriting(const FontLibraryViewModel& catalogue) {
    //: Tab with the handwriting fonts
    return {localisedTitle(QT_TRID_NOOP("hand_writing")),
            catalogue.cacheDic.value(QString::fromLatin1(FontLibraryViewModel::kHandwritingKey)),
            QStringLiteral("hand_writing")};
}

HZFontSection HZFontSection::classic(const FontLibraryViewModel& catalogue) {
    //: Tab with the other fonts
    return {localisedTitle(QT_TRID_NOOP("classic")),
            catalogue.cacheDic.value(QString::fromLatin1(FontLibraryViewModel::kClassicKey)),
            QStringLiteral("classic")};
}

HZFontSection HZFontSection::myCollection() {
    //: Tab with the liked fonts
    return {localisedTitle(QT_TRID_NOOP("my_collection")), {}, QString::fromLatin1(kMyCollectionKey)};
}

}  // namespace copybook
