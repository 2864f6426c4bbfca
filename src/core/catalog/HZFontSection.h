#pragma once

#include "core/model/HZFont.h"

#include <QList>
#include <QString>

namespace copybook {

class FontLibraryViewModel;

// One tab of the font screens: a title already in the user's language and
// the fonts it shows, in display order.
struct HZFontSection {
    QString title;
    QList<HZFont> list;
    // What screens know a tab by: the id of its title, never the translated
    // title itself.
    QString key;

    // The predefined tabs. Titles are translated once, on first use, and
    // kept for the process; the lists come from the catalogue given.
    static HZFontSection all(const FontLibraryViewModel& catalogue);
    static HZFontSection handwriting(const FontLibraryViewModel& catalogue);
    static HZFontSection classic(const FontLibraryViewModel& catalogue);
    // Empty: the home screen fills it from the liked fonts when shown.
    static HZFontSection myCollection();
    static constexpr const char* kMyCollectionKey = "my_collection";
    bool isMyCollection() const { return key == QLatin1String(kMyCollectionKey); }
};

}  // namespace copybook
