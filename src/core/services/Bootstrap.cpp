#include "services/Bootstrap.h"

#include "catalog/BuiltInFaces.h"
#include "fonts/BundledFonts.h"
#include "platform/AppPaths.h"
#include "platform/Localization.h"
#include "platform/Preferences.h"

namespace copybook {

void bootstrapCore(const QString& home, const QString& localeName) {
    AppPaths::setHome(home);
    Preferences::reset();
    installTranslations(localeName);
    registerBundledFonts();
    // After the bundled face, which is a built-in's own face, not a stand-in.
    BuiltInFaces().install();
}

}  // namespace copybook
