#include "TestMain.h"
#include "core/platform/HeapReuse.h"

#include <cstddef>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define COPYBOOK_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COPYBOOK_OWN_ALLOCATOR 1
#endif
#endif

using namespace copybook;

class HeapReuseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Before a large drawing is decoded the heap's free top is grown to
    // hold it, but never past the point where freeing would hand it
    // straight back to the kernel.
    void heapIsGrownAheadWithinTheTrimLimit() {
#if !defined(__GLIBC__) || defined(COPYBOOK_OWN_ALLOCATOR)
        QSKIP("the heap is glibc's only in a build without sanitizers");
#else
        keepFreedMemoryForReuse();
        constexpr std::size_t drawing = std::size_t(24) << 20;
        QVERIFY(mallinfo2().keepcost < drawing);  // or the test would show nothing
        prepareHeapFor(drawing);
        QVERIFY2(mallinfo2().keepcost >= drawing, qPrintable(QString::number(mallinfo2().keepcost)));
        prepareHeapFor(std::size_t(1) << 30);
        QVERIFY2(mallinfo2().keepcost < (std::size_t(64) << 20),
                 qPrintable(QString::number(mallinfo2().keepcost)));
#endif
    }
};

COPYBOOK_TEST_MAIN(HeapReuseTest)
#include "HeapReuseTest.moc"
