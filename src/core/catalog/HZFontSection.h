#pragma once

#include "model/HZFont.h"

#include <QList>
#include <QString>

namespace copybook {

class FontLibraryViewModel;

// One tab of the font screens: a title already in the user's language and
// the fonts it shows, in display order.
struct HZFontSection {
    QString title;
    QList<HZFont> list;

    // The predefined tabs. Titles are translated once, on first use, and
    // kept for the process; the lists come from the catalogue given.
    static HZFontSection all(const FontLibraryViewModel& catalogue);
    static HZFontSection handwriting(const FontLibraryViewModel& catalogue);
    static HZFontSection classic(const FontLibraryViewModel& catalogue);
    // Empty: the home screen fills it from the liked fonts when shown.
    static HZFontSection myCollection();
};

}  // namespace copybook
