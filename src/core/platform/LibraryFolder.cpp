#include "core/platform/LibraryFolder.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QFileInfo>

namespace copybook {

namespace {
// Any function of this library: its address says which file it came from.
void anchor() {}
}  // namespace

QString libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&anchor), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

}  // namespace copybook
