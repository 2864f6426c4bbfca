#include "core/services/Bootstrap.h"

#include "core/fonts/BundledFonts.h"
#include "core/platform/Localization.h"

namespace copybook {

void bootstrapCore(const QString& localeName) {
    installTranslations(localeName);
    // Stand-ins for missing built-in faces are put in place when a font of
    // that name is first made (textFontFor), not here.
    registerBundledFonts();
}

}  // namespace copybook
