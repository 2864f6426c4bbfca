#include "services/Bootstrap.h"

#include "fonts/BundledFonts.h"
#include "platform/AppPaths.h"
#include "platform/Localization.h"

namespace copybook {

void bootstrapCore(const QString& home, const QString& localeName) {
    AppPaths::setHome(home);
    installTranslations(localeName);
    registerBundledFonts();
}

}  // namespace copybook
