/*
 * Loads the bundled face from the resources into Qt's font database once per process and remembers
 * the family it registered under. Later calls return at once, and a failed load leaves the family
 * empty, so the next call tries again.
 */
#include "core/fonts/BundledFonts.h"

#include "core/platform/Logging.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace copybook {

namespace {
QString& registeredFamily() {
    static QString family;
    return family;
}
}  // namespace

bool registerBundledFonts() {
    if (!registeredFamily().isEmpty()) return true;
    QFile file(QStringLiteral(":/fonts/ItalicFour.ttf"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFonts) << "bundled font missing from the resources";
        return false;
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcFonts) << "bundled font could not be registered";
        return false;
    }
    registeredFamily() = families.first();
    // Text that asks for "Italic Four" then draws with the registered family, whatever name the
    // file itself declares.
    QFont::insertSubstitution(QStringLiteral("Italic Four"), registeredFamily());
    return true;
}

QString bundledDefaultFamily() { return registeredFamily(); }

}  // namespace copybook
