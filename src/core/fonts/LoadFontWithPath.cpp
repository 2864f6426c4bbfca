// Registering a font file for the process. The file is read into memory and
// handed to the font database as bytes, so the caller may delete it at once.
#include "core/catalog/LanguageConvertor.h"
#include "core/platform/Logging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace copybook {

namespace {
// The same bytes registered twice would add a second copy of the face to
// the database; remember what each file's contents registered as.
QHash<QByteArray, QString>& familiesByContent() {
    static QHash<QByteArray, QString> map;
    return map;
}
}  // namespace

std::optional<QString> LanguageConvertor::loadFontWithPath(const QString& path) {
    QFile file(path);
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (data.isEmpty()) {
        qCWarning(lcFonts) << "Failed to load font. Data at path is null";
        return std::nullopt;
    }
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    const auto known = familiesByContent().constFind(digest);
    if (known != familiesByContent().constEnd()) return known.value();

    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) {
        qCWarning(lcFonts).noquote() << "load font failed:" << path
                                     << "is not a font the font database accepts";
        return std::nullopt;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty() || !QFontDatabase::hasFamily(families.first())) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    qCDebug(lcFonts).noquote() << "font :" << families.first();
    familiesByContent().insert(digest, families.first());
    return families.first();
}

}  // namespace copybook
