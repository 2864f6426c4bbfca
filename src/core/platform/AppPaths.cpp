#include "core/platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace copybook {

namespace {
QString resolvedHome(const QString& home) {
    if (!home.isEmpty()) return QDir(home).absolutePath();
    const QString env = qEnvironmentVariable("COPYBOOK_HOME");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
}  // namespace

AppPaths::AppPaths(const QString& home) : m_home(resolvedHome(home)) {}

QString AppPaths::documents() const { return m_home + QStringLiteral("/Documents"); }
QString AppPaths::tmp() const { return m_home + QStringLiteral("/tmp"); }
QString AppPaths::documentPath(const QString& name) const { return documents() + QLatin1Char('/') + name; }

bool AppPaths::ensureFolders() const {
    QDir dir;
    return dir.mkpath(documents()) && dir.mkpath(tmp());
}

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
    if (name.contains(QChar(0))) return false;
    // A drive letter ("C:x") would leave the folder on some platforms.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return false;
    return true;
}

QString plainFileNameFrom(const QString& text, const QString& fallback) {
    QString name;
    name.reserve(text.size());
    for (QChar c : text) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                            c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        name += unsafe ? QLatin1Char('_') : c;
    }
    // Leading dots would make "..", "." or a hidden file; trailing spaces
    // and dots are dropped by some file systems.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
    // Room for an extension within the usual 255-byte limit.
    while (name.toUtf8().size() > 200) name.chop(name.back().isLowSurrogate() ? 2 : 1);
    return isPlainFileName(name) ? name : fallback;
}

}  // namespace copybook
