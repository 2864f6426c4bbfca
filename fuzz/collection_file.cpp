// The drawing collection ("InkhavenMasterDraw.data") on the disk, loaded by
// the store as the app starts it: read and decoded on the store's queue,
// handed to the main thread, its thumbnails rendered and the collection
// written back. A file that decodes ends up as the store's collection, with
// one thumbnail per drawing, and on the disk in the store's own encoding; a
// file that does not is set aside unchanged and the store starts empty.
// Either way no temporary file is left behind.
#include "FuzzFiles.h"
#include "core/stores/PencilDrawingManager.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <exception>

using namespace copybook;
using namespace copybook::fuzz;

namespace {
QTemporaryDir* scratch = nullptr;

// What the store should have made of the bytes.
std::optional<PencilDrawingModel> expectedModel(const QByteArray& bytes) {
    try {
        return PencilDrawingModel::decode(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    QLoggingCategory::setFilterRules(QStringLiteral("copybook.*=false"));
    // Results come back to the main thread through the event loop.
    new QCoreApplication(*argc, *argv);
    scratch = new QTemporaryDir();
    return scratch->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir folder = freshFolder(scratch->filePath(QStringLiteral("documents")));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder.filePath(QStringLiteral("InkhavenMasterDraw.data"));
    writeInput(path, bytes);

    const auto expected = expectedModel(bytes);
    {
        PencilDrawingManager store(folder.path(), 1.0);
        // The load, then on the main thread the thumbnails and the write
        // back, then the thumbnails' arrival.
        for (int turn = 0; turn < 2; ++turn) {
            store.waitForBackgroundWork();
            QCoreApplication::sendPostedEvents();
        }
        store.waitForBackgroundWork();
        if (expected) {
            if (!(store.dataModel() == *expected)) fail("the store holds another collection than the file");
            if (store.thumbnails().size() != expected->drawings.size()) fail("not one thumbnail per drawing");
            for (const QImage& thumbnail : store.thumbnails())
                if (thumbnail.isNull()) fail("a thumbnail never came");
        } else if (!store.dataModel().drawings.isEmpty()) {
            fail("the store kept drawings from a file it could not read");
        }
    }

    const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (expected) {
        if (left != QStringList{QStringLiteral("InkhavenMasterDraw.data")})
            fail("files beside the collection");
        if (contents(path) != expected->encode()) fail("the collection on the disk is not the store's");
    } else {
        if (left.size() != 1 || !left.first().startsWith(QStringLiteral("InkhavenMasterDraw.data.corrupt-")))
            fail("an unreadable collection was not set aside, alone");
        if (contents(folder.filePath(left.first())) != bytes)
            fail("the set-aside file differs from the original");
    }
    return 0;
}
