// A draft's drawing file (".lm") on the disk, opened the way the practice
// screen opens it: through the store's loader, which maps the file rather
// than reading it. The loader must fail cleanly where the decoder fails, and
// otherwise give what the decoder gives for the same bytes.
#include "FuzzFiles.h"
#include "core/ink/DrawingFormat.h"
#include "core/stores/PencilDrawingManager.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace copybook;
using namespace copybook::fuzz;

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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    writeInput(path, bytes);
    const auto loaded = store->loadDrawing(path);
    const auto decoded = decodeDrawing(bytes);
    if (loaded.has_value() != decoded.has_value())
        fail(loaded ? "the loader took a file the decoder refuses"
                    : "the loader refused a file the decoder takes");
    if (loaded && !(*loaded == *decoded)) fail("the loader and the decoder read the same file differently");
    return 0;
}
