// A stored sheet ("bookstate.conf", the "book" of every draft) is decoded
// from whatever the file holds. Whatever decodes must come back the same
// through its own encoding: decode(encode(x)) == x, and encoding is stable.
#include "core/model/BookConfig.h"

#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

using copybook::BookConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!doc.isObject()) return 0;
    const auto config = BookConfig::fromJson(doc.object());
    if (!config) return 0;
    const QByteArray once = QJsonDocument(config->toJson()).toJson(QJsonDocument::Compact);
    QString why;
    const auto again = BookConfig::fromJson(QJsonDocument::fromJson(once).object(), &why);
    if (!again) {
        std::fprintf(stderr, "re-encoded config does not decode: %s\n%s\n", qPrintable(why),
                     once.constData());
        std::abort();
    }
    const QByteArray twice = QJsonDocument(again->toJson()).toJson(QJsonDocument::Compact);
    if (!(*again == *config) || twice != once) {
        std::fprintf(stderr, "round trip changed the config:\n%s\n%s\n", once.constData(), twice.constData());
        std::abort();
    }
    return 0;
}
