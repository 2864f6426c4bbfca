#include "catalog/HZFontSection.h"

#include "catalog/FontLibraryViewModel.h"

#include <QHash>

namespace copybook {

namespace {
const QString& localisedTitle(const char* key) {
    // One cache per key; qtTrId is only asked the first time.
    static QHash<QByteArray, QString> titles;
    auto it = titles.find(key);
    if (it == titles.end()) it = titles.insert(key, qtTrId(key));
    return it.value();
}
}  // namespace

HZFontSection HZFontSection::all() {
    //: Tab with every font
    return {localisedTitle(QT_TRID_NOOP("all")), FontLibraryViewModel::shared().cache};
}

HZFontSection HZFontSection::handwriting() {
    //: Tab with the handwriting fonts
    return {localisedTitle(QT_TRID_NOOP("hand_writing")),
            FontLibraryViewModel::shared().cacheDic.value(QString::fromLatin1(FontLibraryViewModel::kHandwritingKey))};
}

HZFontSection HZFontSection::classic() {
    //: Tab with the other fonts
    return {localisedTitle(QT_TRID_NOOP("classic")),
            FontLibraryViewModel::shared().cacheDic.value(QString::fromLatin1(FontLibraryViewModel::kClassicKey))};
}

HZFontSection HZFontSection::myCollection() {
    //: Tab with the liked fonts
    return {localisedTitle(QT_TRID_NOOP("my_collection")), {}};
}

}  // namespace copybook
