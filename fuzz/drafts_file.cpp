// The drafts list ("drafts.dat") on the disk, loaded by the store as the app
// starts it and then changed once. A file that decodes is the store's list,
// untouched on the disk; one that does not is set aside unchanged and the
// list starts empty. Either way the next change is saved and reads back.
#include "core/stores/PencilDraftManager.h"

#include "core/model/JsonLoader.h"
#include "core/model/PencilDraft.h"

#include "FuzzFiles.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace copybook;
using namespace copybook::fuzz;

namespace {
QTemporaryDir* scratch = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("copybook.*=false"));
    scratch = new QTemporaryDir();
    return scratch->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir folder = freshFolder(scratch->filePath(QStringLiteral("documents")));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder.filePath(QStringLiteral("drafts.dat"));
    writeInput(path, bytes);

    QString error;
    const QList<PencilDraft> decoded = decodeJsonArray<PencilDraft>(bytes, &error);
    const bool readable = error.isEmpty();
    PencilDraft added;
    added.title = QStringLiteral("fuzz");
    added.timestamp = 1765765700.5;
    added.fileName = PencilDraft::drawingFileName(*added.timestamp);
    added.imageFileName = PencilDraft::imageFileNameFor(*added.fileName);
    QList<PencilDraft> after;
    {
        PencilDraftManager store(folder.path());
        if (readable ? store.list() != decoded : !store.list().isEmpty())
            fail("the store's list is not what the file holds");
        if (readable && contents(path) != bytes) fail("loading changed the file");
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (!readable &&
            (left.size() != 1 || !left.first().startsWith(QStringLiteral("drafts.dat.corrupt-")) ||
             contents(folder.filePath(left.first())) != bytes))
            fail("an unreadable list was not set aside unchanged");
        store.addDraft(added);
        after = store.list();
        store.waitUntilSaved();
    }
    PencilDraftManager again(folder.path());
    if (again.list() != after || after.first() != added) fail("the change did not read back");
    return 0;
}
