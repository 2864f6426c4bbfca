/*
 * Writes test images to PNG through PngStripWriter strip by strip, then reads each file back and
 * compares the RGB bytes exactly. pattern and repeatedRows build seeded, repeatable images.
 * writeInStrips drives the writer through open, one writeStrip per strip, then finish. Each file
 * is checked twice: by decodePng, which walks the chunks, checks every CRC, inflates the joined
 * IDAT data and undoes each row's filter, and by Qt's own reader. Further tests write more than a
 * million rows, and check that bad sizes and short input are refused and leave no file behind.
 */
#include "TestMain.h"
#include "core/sheet/PngStripWriter.h"

#include <zlib.h>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

using namespace copybook;

namespace {

// A PNG decoder of its own (RGB, 8 bits, any filter), so the encoder is not
// checked only by the library it shares code with. zlib's inflate checks
// the Adler-32 of the whole stream; every chunk's CRC is checked here.
struct Decoded {
    int width = 0;
    int height = 0;
    QByteArray rgb;  // rows of width * 3 bytes
    QString error;
};

// Returns width, height and packed RGB rows. On the first problem it returns zero size and an
// error instead: the file cannot be opened, the signature is missing, a chunk is cut short, a CRC
// does not match, the header is not 8-bit RGB, IEND is missing, inflating fails, the inflated data
// has the wrong size, or a filter type is above 4.
Decoded decodePng(const QString& path) {
    Decoded d;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {0, 0, {}, "cannot open"};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n")) return {0, 0, {}, "no signature"};
    QByteArray idat;
    bool ended = false;
    // A chunk is a big-endian length, a 4-byte type, length bytes of data and a 4-byte CRC, so
    // each takes 12 + length bytes. The loop stops after IEND, so nothing after it is read.
    for (qsizetype at = 8; at < bytes.size() && !ended;) {
        // Twelve bytes is the smallest chunk, one with no data; checking this before reading the
        // length keeps every read in bounds.
        if (at + 12 > bytes.size()) return {0, 0, {}, "cut chunk"};
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (at + 12 + qsizetype(length) > bytes.size()) return {0, 0, {}, "cut chunk"};
        const QByteArray data = bytes.mid(at + 8, length);
        const quint32 crc = qFromBigEndian<quint32>(bytes.constData() + at + 8 + length);
        // The CRC covers the type and the data but not the length field, so crc32 is run over the
        // 4 type bytes first and then continued over the data.
        const uLong actual = crc32(crc32(0, reinterpret_cast<const Bytef*>(type.constData()), 4),
                                   reinterpret_cast<const Bytef*>(data.constData()), length);
        if (actual != crc) return {0, 0, {}, "bad CRC in " + QString::fromLatin1(type)};
        if (type == "IHDR") {
            d.width = int(qFromBigEndian<quint32>(data.constData()));
            d.height = int(qFromBigEndian<quint32>(data.constData() + 4));
            // Byte 8 is the bit depth, byte 9 the colour type (2 is RGB without alpha) and byte 12
            // the interlace method; only non-interlaced 8-bit RGB is decoded.
            if (data[8] != 8 || data[9] != 2 || data[12] != 0) return {0, 0, {}, "not 8-bit RGB"};
        } else if (type == "IDAT") {
            idat += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + qsizetype(length);
    }
    if (!ended) return {0, 0, {}, "no IEND"};
    // Each row is one filter-type byte followed by width * 3 bytes; at width 300 that is 901 bytes
    // a row.
    const qsizetype stride = 1 + qsizetype(d.width) * 3;
    QByteArray raw(stride * d.height, Qt::Uninitialized);
    uLongf rawLength = uLongf(raw.size());
    // The buffer holds exactly the expected rows, so a stream that inflates to more does not fit
    // and fails here; one that inflates to less is caught by the length check below.
    const int status = uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawLength,
                                  reinterpret_cast<const Bytef*>(idat.constData()), uLong(idat.size()));
    if (status != Z_OK) return {0, 0, {}, QStringLiteral("inflate failed (%1)").arg(status)};
    if (qsizetype(rawLength) != raw.size()) return {0, 0, {}, "wrong amount of image data"};
    d.rgb.resize(qsizetype(d.width) * 3 * d.height);
    const int bpp = 3;
    // Filters are undone in place in d.rgb. a is the byte one pixel to the left, b the byte above
    // and c the byte above-left, each 0 outside the image, so every predictor reads bytes that are
    // already decoded.
    for (int y = 0; y < d.height; ++y) {
        const auto* in = reinterpret_cast<const uchar*>(raw.constData() + y * stride);
        auto* out = reinterpret_cast<uchar*>(d.rgb.data() + qsizetype(y) * d.width * 3);
        // The row above is the previous decoded row; the first row has none, so b and c count as
        // 0.
        const uchar* up = y ? out - qsizetype(d.width) * 3 : nullptr;
        for (int x = 0; x < d.width * 3; ++x) {
            const int a = x >= bpp ? out[x - bpp] : 0, b = up ? up[x] : 0,
                      c = (up && x >= bpp) ? up[x - bpp] : 0;
            int predicted = 0;
            switch (in[0]) {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    // Average filter uses the floor of the mean: a = 200 and b = 55 predict 127.
                    predicted = (a + b) / 2;
                    break;
                case 4: {
                    // Paeth picks whichever of a, b and c is nearest to a + b - c, with ties going
                    // to a, then to b. For a = 10, b = 20, c = 15: p = 15, the distances are 5, 5
                    // and 0, so c is chosen.
                    const int p = a + b - c, pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
                    predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                    break;
                }
                default:
                    return {0, 0, {}, "unknown filter"};
            }
            // The uchar cast makes the sum wrap modulo 256, as the filters require.
            out[x] = uchar(in[1 + x] + predicted);
        }
    }
    return d;
}

// Noise, flat runs and repeated rows, as sheets have them.
QImage pattern(int width, int height) {
    // Every fifth row copies the row above it. Other pixels are white where (x / 7 + y) % 3 is
    // non-zero, and a random colour with its top byte forced to 0xff otherwise. The fixed seed
    // draws the same image on every run.
    QImage image(width, height, QImage::Format_RGBX8888);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* p = reinterpret_cast<quint32*>(image.scanLine(y));
        // Here y % 5 == 4, so y is at least 4 and row y - 1 always exists.
        if (y % 5 == 4) {
            memcpy(p, image.constScanLine(y - 1), size_t(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x)
            p[x] = (x / 7 + y) % 3 ? qToLittleEndian(0xffffffffu)
                                   : (random.generate() | qToLittleEndian(0xff000000u));
    }
    return image;
}

// Blocks of equal rows, of the lengths in `runs` in turn, each block a row
// of noise and flat runs: long blocks are written by our own deflate
// blocks, short ones by zlib.
QImage repeatedRows(int width, int height, const QList<int>& runs) {
    // Each block's first row mixes a colour that changes with the block index with random pixels
    // in every fourth group of five columns; the rest of the block copies that row. Seed 11 makes
    // the image repeatable.
    QImage image(width, height, QImage::Format_RGBX8888);
    QRandomGenerator random(11);
    int block = 0;
    for (int y = 0; y < height;) {
        auto* first = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            first[x] = (x / 5 + block) % 4 ? qToLittleEndian(0xff0000ffu + quint32(block) * 0x100u)
                                           : (random.generate() | qToLittleEndian(0xff000000u));
        // Block lengths cycle through runs, and the last block is cut off at the bottom. Runs {20,
        // 5} with height 200 start blocks at rows 0, 20, 25, 45 and so on.
        const int end = std::min(height, y + runs[block % runs.size()]);
        for (int r = y + 1; r < end; ++r) memcpy(image.scanLine(r), first, size_t(width) * 4);
        y = end;
        ++block;
    }
    return image;
}

// Drops the fourth byte of each RGBX8888 pixel, packing rows of width * 3 bytes the way decodePng
// produces them.
QByteArray rgbOf(const QImage& image) {
    QByteArray out;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* p = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) out.append(reinterpret_cast<const char*>(p + 4 * x), 3);
    }
    return out;
}

// Copies stripRows rows at a time, with a shorter last strip when the height does not divide
// evenly: 500 rows in strips of 64 are seven of 64 and one of 52. Stops at the first failure, with
// its message left in error.
bool writeInStrips(const QString& path, const QImage& image, int threads, int stripRows, QString* error) {
    PngStripWriter png(threads);
    if (!png.open(path, image.width(), image.height(), error)) return false;
    for (int y = 0; y < image.height(); y += stripRows) {
        if (!png.writeStrip(image.copy(0, y, image.width(), std::min(stripRows, image.height() - y)), error))
            return false;
    }
    return png.finish(error);
}

}  // namespace

class PngStripWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stripsDecodePixelExact_data();
    void stripsDecodePixelExact();
    void repeatedRowsDecodePixelExact_data();
    void repeatedRowsDecodePixelExact();
    void moreRowsThanLibpngAllowsByDefault();
    void refusesWhatDoesNotFit();
};

// The cases set the thread count and strip height against the image: one strip for the whole
// image, one row per strip, a short last strip, many more strips than threads, and an image one
// pixel wide.
void PngStripWriterTest::stripsDecodePixelExact_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stripRows");
    QTest::newRow("one strip, one thread") << 1 << 300 << 90 << 90;
    QTest::newRow("one row per strip") << 2 << 37 << 40 << 1;
    QTest::newRow("uneven last strip, two threads") << 2 << 300 << 500 << 64;
    QTest::newRow("many strips, four threads") << 4 << 129 << 1000 << 7;
    QTest::newRow("one pixel wide") << 2 << 1 << 300 << 16;
}

void PngStripWriterTest::stripsDecodePixelExact() {
    QFETCH(int, threads);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stripRows);
    const QImage image = pattern(width, height);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QString error;
    // The local decoder fails on any bad CRC or filter byte; Qt's reader below has to agree with
    // it as well.
    QVERIFY2(writeInStrips(path, image, threads, stripRows, &error), qPrintable(error));

    const Decoded d = decodePng(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QCOMPARE(QSize(d.width, d.height), image.size());
    QVERIFY(d.rgb == rgbOf(image));
    // libpng's reader (through Qt) agrees.
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGBX8888);
    QCOMPARE(read.size(), image.size());
    QVERIFY(rgbOf(read) == rgbOf(image));
}

void PngStripWriterTest::repeatedRowsDecodePixelExact_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stripRows");
    QTest::addColumn<QList<int>>("runs");
    // A row's zeros after the first literal are matches of 258 and one
    // shorter match, or one or two literal zeros: widths for each case.
    QTest::newRow("one pixel wide: two literal zeros") << 1 << 400 << 64 << QList<int>{1, 9, 40};
    QTest::newRow("257 zeros: one long short match") << 86 << 300 << 50 << QList<int>{6, 1, 30};
    QTest::newRow("258 + 2 zeros") << 87 << 300 << 64 << QList<int>{7, 2, 100};
    QTest::newRow("2 x 258 zeros, nothing after") << 173 << 200 << 64 << QList<int>{20, 5};
    // At width 2048, strips of 37 rows make blocks of 40 and 300 rows cross many strip boundaries.
    QTest::newRow("runs across strips, all threads") << 2048 << 600 << 37 << QList<int>{1, 6, 7, 40, 300};
    // A single block of 500 rows: every row after the first repeats it.
    QTest::newRow("every row the same") << 300 << 500 << 64 << QList<int>{500};
    QTest::newRow("runs just below the threshold") << 64 << 300 << 16 << QList<int>{5, 1};
}

// Every case uses two threads, and each file is checked by the same two decoders as
// stripsDecodePixelExact.
void PngStripWriterTest::repeatedRowsDecodePixelExact() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stripRows);
    QFETCH(QList<int>, runs);
    const QImage image = repeatedRows(width, height, runs);
    QTemporaryDir dir;
    const QString path = dir.filePath("r.png");
    QString error;
    QVERIFY2(writeInStrips(path, image, 2, stripRows, &error), qPrintable(error));
    const Decoded d = decodePng(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QCOMPARE(QSize(d.width, d.height), image.size());
    QVERIFY(d.rgb == rgbOf(image));
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGBX8888);
    QVERIFY(rgbOf(read) == rgbOf(image));
}

void PngStripWriterTest::moreRowsThanLibpngAllowsByDefault() {
    // libpng's default limit is a million rows.
    const int height = 1'000'003;
    // One 65536-row strip is reused: the loop writes it 15 times in full (983040 rows), then once
    // cut to the last 16963 rows.
    QImage strip(3, 65536, QImage::Format_RGBX8888);
    strip.fill(QColor(10, 20, 30));
    QTemporaryDir dir;
    const QString path = dir.filePath("tall.png");
    PngStripWriter png(2);
    QString error;
    QVERIFY2(png.open(path, 3, height, &error), qPrintable(error));
    for (int y = 0; y < height; y += strip.height()) {
        const int rows = std::min<int>(strip.height(), height - y);
        QVERIFY2(png.writeStrip(rows == strip.height() ? strip : strip.copy(0, 0, 3, rows), &error),
                 qPrintable(error));
    }
    QVERIFY2(png.finish(&error), qPrintable(error));
    // Only the local decoder reads this file.
    const Decoded d = decodePng(path);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QCOMPARE(d.height, height);
    // The last three bytes are the bottom-right pixel, which must be the fill colour 10, 20, 30.
    QCOMPARE(d.rgb.right(3), QByteArray("\x0a\x14\x1e"));
}

// Three writers are refused: a zero height at open, a strip with more rows than the image, and
// finish with rows still owed. After each writer goes out of scope, neither the target path nor
// any other file may remain in the directory.
void PngStripWriterTest::refusesWhatDoesNotFit() {
    QTemporaryDir dir;
    const QString path = dir.filePath("x.png");
    QString error;
    {
        PngStripWriter png;
        QVERIFY(!png.open(path, 10, 0, &error));
        QVERIFY(!error.isEmpty());
    }
    {
        PngStripWriter png;
        QVERIFY(png.open(path, 10, 10, &error));
        QVERIFY(
            !png.writeStrip(QImage(10, 11, QImage::Format_RGBX8888), &error));  // more rows than the image
        // Once a strip has been rejected, finish fails too.
        QVERIFY(!png.finish(&error));
    }
    {
        PngStripWriter png;
        QVERIFY(png.open(path, 10, 10, &error));
        QVERIFY(png.writeStrip(pattern(10, 5), &error));
        QVERIFY(!png.finish(&error));  // five rows short
        QCOMPARE(error, QStringLiteral("PNG ended early"));
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

COPYBOOK_TEST_MAIN(PngStripWriterTest)
#include "PngStripWriterTest.moc"
