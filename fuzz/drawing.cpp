// A drawing file (a draft's ".lm") as it comes from the disk. Decoding must
// fail cleanly or give a drawing that encodes back to a file that decodes
// to the same strokes; and whatever strokes it holds, a thumbnail of them
// renders.
#include "core/ink/DrawingFormat.h"
#include "core/ink/StrokeRenderer.h"

#include <cstdio>
#include <cstdlib>

using namespace copybook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto drawing = decodeDrawing(bytes);
    if (!drawing) return 0;
    const QByteArray once = encodeDrawing(*drawing);
    QString why;
    const auto again = decodeDrawing(once, &why);
    if (!again || encodeDrawing(*again) != once || !(*again == *drawing)) {
        std::fprintf(stderr, "a decoded drawing does not survive its own encoding: %s\n", qPrintable(why));
        std::abort();
    }
    const QImage thumbnail = StrokeRenderer::image(*drawing, QRectF(0, 0, 768, 1024), 0.1);
    if (thumbnail.isNull()) std::abort();
    return 0;
}
