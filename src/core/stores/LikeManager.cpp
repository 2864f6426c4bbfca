#include "stores/LikeManager.h"

#include "util/SetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace copybook {

namespace likes {

QByteArray readStoreFile(const QString& path, bool* ok) {
    *ok = false;
    if (!QFileInfo::exists(path)) {
        *ok = true;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(path, file.errorString());
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setAside(path, file.errorString());
        return {};
    }
    *ok = true;
    if (bytes.isNull()) bytes = QByteArray("");  // an empty file is a decode error, not "missing"
    return bytes;
}

void setAside(const QString& path, const QString& why) {
    qCWarning(lcStore).noquote() << "cannot load liked list" << path << ":" << why;
    setAsideDamagedFile(path);
}

void writeStoreFile(const QString& path, const QByteArray& bytes) {
    qCDebug(lcStore).noquote() << "saving liked list in" << AppPaths::home();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (!writeFileAtomically(path, bytes, &error)) qCWarning(lcStore).noquote() << error;
}

}  // namespace likes

// The stores are function statics, so they go at exit after their last
// queued save. The log category they write to must outlive them: touching it
// first makes it the older static.
LikeManager<HZFont>& likedFonts() {
    lcStore();
    static LikeManager<HZFont> instance(QStringLiteral("hzfont"), AppPaths::documents());
    return instance;
}

LikeManager<Content>& likedTexts() {
    lcStore();
    static LikeManager<Content> instance(QStringLiteral("hzcontent"), AppPaths::documents());
    return instance;
}

}  // namespace copybook
