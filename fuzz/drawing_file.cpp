// A draft's drawing file (".lm") on the disk, opened the way the practice
// screen opens it: through the store's loader, which maps the file rather
// than reading it. The loader must fail cleanly where the decoder fails, and
// otherwise give what the decoder gives for the same bytes.
#include "ink/DrawingFormat.h"
#include "stores/PencilDrawingManager.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace copybook;

namespace {
QTemporaryDir* scratch = nullptr;
PencilDrawingManager* store = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("copybook.*=false"));
    scratch = new QTemporaryDir();
    if (!scratch->isValid()) return 1;
    // An empty folder: the store has no collection to load.
    store = new PencilDrawingManager(scratch->path(), 1.0);
    store->waitForBackgroundWork();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = scratch->filePath(QStringLiteral("draft.lm"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        if (f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) std::abort();
    }
    const auto loaded = store->loadDrawing(path);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto decoded = decodeDrawing(bytes);
    if (loaded.has_value() != decoded.has_value()) {
        std::fprintf(stderr, "the loader %s a file the decoder %s\n", loaded ? "took" : "refused",
                     decoded ? "takes" : "refuses");
        std::abort();
    }
    if (loaded && encodeDrawing(*loaded) != encodeDrawing(*decoded)) {
        std::fprintf(stderr, "the loader and the decoder read the same file differently\n");
        std::abort();
    }
    return 0;
}
