// Loads one drawing in a process of its own and prints how long the load
// took, in milliseconds: the first load of a draft after the app starts,
// with a heap that has never held a drawing.
#include "core/platform/HeapReuse.h"
#include "core/stores/PencilDrawingManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    copybook::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_drawing_once FILE.lm\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    copybook::PencilDrawingManager store(QFileInfo(path).absolutePath(), 1.0);
    QElapsedTimer timer;
    timer.start();
    const auto drawing = store.loadDrawing(path);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!drawing) return 1;
    std::printf("%.3f %lld\n", ms, static_cast<long long>(drawing->strokes.size()));
    return 0;
}
