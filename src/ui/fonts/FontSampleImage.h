#pragma once

#include "core/model/HZFont.h"

#include <QPixmap>
#include <QString>

namespace copybook::ui {

// The sample picture of a font card: the application image named after the
// font's face key with every "0" removed and "abC" appended.
class FontSampleImage {
public:
    static QString imageName(const HZFont& font);
    // The picture, or a null pixmap when the application has none for it.
    static QPixmap load(const HZFont& font);
    // Starts decoding the picture on a worker thread, so that the paint that
    // loads it next finds it done (or waits for it, never decodes it twice).
    static void prefetch(const HZFont& font);
};

}  // namespace copybook::ui
