// The drawing collection ("InkhavenMasterDraw.data") as it comes from the
// disk: a clean failure, or a collection that survives its own encoding.
#include "core/stores/PencilDrawingModel.h"

#include <cstdio>
#include <cstdlib>

using namespace copybook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto model = PencilDrawingModel::decode(bytes);
    if (!model) return 0;
    const QByteArray once = model->encode();
    QString why;
    const auto again = PencilDrawingModel::decode(once, &why);
    if (!again || again->encode() != once || !(*again == *model)) {
        std::fprintf(stderr, "a decoded collection does not survive its own encoding: %s\n", qPrintable(why));
        std::abort();
    }
    return 0;
}
