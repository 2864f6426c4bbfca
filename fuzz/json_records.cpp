// The other stored JSON records: the liked fonts and texts ("hzfont_list.dat",
// "hzcontent_list.dat") and the drafts ("drafts.dat"), decoded as whole
// arrays the way the stores read them. The first byte picks the record type.
// Whatever decodes must re-encode and decode to the same records, and the
// second encoding must equal the first.
#include "core/model/Content.h"
#include "core/model/HZFont.h"
#include "core/model/JsonLoader.h"
#include "core/model/PencilDraft.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>

using namespace copybook;

namespace {

template <typename T>
void roundTrip(const QByteArray& bytes, const char* what) {
    QString why;
    const QList<T> items = decodeJsonArray<T>(bytes, &why);
    if (!why.isEmpty()) return;
    const QByteArray once = encodeJsonArray(items);
    QString againWhy;
    const QList<T> again = decodeJsonArray<T>(once, &againWhy);
    const QByteArray twice = encodeJsonArray(again);
    if (!againWhy.isEmpty() || again != items || twice != once) {
        std::fprintf(stderr, "%s: round trip failed (%s)\n%s\n%s\n", what, qPrintable(againWhy),
                     once.constData(), twice.constData());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("copybook.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
        case 0:
            roundTrip<HZFont>(bytes, "HZFont");
            break;
        case 1:
            roundTrip<Content>(bytes, "Content");
            break;
        default:
            roundTrip<PencilDraft>(bytes, "PencilDraft");
            break;
    }
    return 0;
}
