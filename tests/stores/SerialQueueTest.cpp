#include "TestMain.h"
#include "core/util/SerialQueue.h"

#include <QDir>
#include <memory>
#include <thread>

using namespace copybook;

namespace {

// What a job captured, telling its owner when it is gone. The flag is
// plain on purpose: only the queue's own ordering makes reading it safe.
struct Copy {
    std::shared_ptr<bool> gone;  // outlives the test's round, whatever the queue does
    explicit Copy(std::shared_ptr<bool> flag) : gone(std::move(flag)) {}
    Copy(const Copy&) = default;
    ~Copy() {
        // Long enough that a queue counting itself idle before its job's
        // copies are freed is caught here, not only by ThreadSanitizer.
        for (int i = 0; i < 2000; ++i) std::this_thread::yield();
        *gone = true;
    }
};

// The threads of this process, as the system lists them.
qsizetype threadCount() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

class SerialQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Once idle, the queue holds nothing of the jobs it ran: the data they
    // were copied from may change at once (the stores rely on it).
    void idleMeansTheCopiesAreGone() {
        SerialQueue queue(QStringLiteral("test"));
        for (int round = 0; round < 20; ++round) {
            auto gone = std::make_shared<bool>(false);
            {
                auto copy = std::make_shared<Copy>(gone);
                queue.async([copy] { (void)copy->gone; });
            }
            queue.waitUntilIdle();
            QVERIFY2(*gone, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void runsInOrder() {
        SerialQueue queue(QStringLiteral("test"));
        QList<int> seen;
        for (int i = 0; i < 50; ++i) queue.async([&seen, i] { seen.append(i); });
        queue.waitUntilIdle();
        QList<int> expected;
        for (int i = 0; i < 50; ++i) expected.append(i);
        QCOMPARE(seen, expected);
    }

    // A store that never saves costs no thread, and waiting on or ending
    // its queue does not block.
    void anUnusedQueueStartsNoThread() {
        if (!QDir(QStringLiteral("/proc/self/task")).exists()) QSKIP("no /proc to count threads in");
        const qsizetype before = threadCount();
        {
            SerialQueue queue(QStringLiteral("test"));
            QCOMPARE(threadCount(), before);
            queue.waitUntilIdle();
            QCOMPARE(threadCount(), before);
        }
        SerialQueue used(QStringLiteral("test"));
        used.async([] {});
        QCOMPARE(threadCount(), before + 1);
    }

    // Ending a queue runs what is still queued, the first job included.
    void endingRunsWhatIsQueued() {
        QList<int> seen;
        {
            SerialQueue queue(QStringLiteral("test"));
            for (int i = 0; i < 20; ++i) queue.async([&seen, i] { seen.append(i); });
        }
        QList<int> expected;
        for (int i = 0; i < 20; ++i) expected.append(i);
        QCOMPARE(seen, expected);
    }
};

COPYBOOK_TEST_MAIN(SerialQueueTest)
#include "SerialQueueTest.moc"
