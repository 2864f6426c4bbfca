#include "sheet/PngStripWriter.h"

#include <png.h>
#include <zlib.h>
#include <QThread>
#include <algorithm>
#include <csetjmp>

namespace copybook {

struct PngStripWriter::Png {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QString failure;
    ~Png() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

namespace {

void writeData(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<QSaveFile*>(png_get_io_ptr(png));
    if (file->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "write failed");
}
void flushData(png_structp) {}
void onError(png_structp png, png_const_charp message) {
    auto* self = static_cast<QString*>(png_get_error_ptr(png));
    *self = QString::fromUtf8(message);
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

// Sheets are large flat areas. Measured on sheets at scale 2, unfiltered
// rows at the fastest level pack about 10 % smaller than the "sub" filter
// and deflate a quarter faster; the unchanged rows under and between the
// rulings are found as matches one row back.
constexpr int kLevel = 1;
// Rows are converted and deflated a few at a time, so a piece needs only a
// small buffer of its own beside the shared strip.
constexpr int kRowsPerBatch = 16;
constexpr int kOutChunk = 256 * 1024;

// Deflates `strip` as one raw piece of the image's zlib stream: each row is
// the filter byte 0 and the RGB bytes. Every piece but the last ends with a
// sync flush, on a byte boundary and without the final-block bit, so the
// pieces simply follow one another in the stream.
PngStripWriter::Piece deflateStrip(const QImage& strip, bool last) {
    PngStripWriter::Piece piece;
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        piece.failure = QStringLiteral("cannot start deflate");
        return piece;
    }
    const int width = strip.width();
    const qsizetype rowBytes = 1 + qsizetype(width) * 3;
    std::vector<unsigned char> rows(static_cast<size_t>(rowBytes * kRowsPerBatch));
    unsigned long adler = adler32(0, nullptr, 0);
    qsizetype produced = 0;
    bool ok = true;
    for (int y = 0; y < strip.height() && ok; y += kRowsPerBatch) {
        const int count = std::min(kRowsPerBatch, strip.height() - y);
        for (int r = 0; r < count; ++r) {
            const uchar* in = strip.constScanLine(y + r);
            unsigned char* out = rows.data() + r * rowBytes;
            *out++ = 0;
            for (int x = 0; x < width; ++x, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
        const uInt length = static_cast<uInt>(rowBytes * count);
        adler = adler32(adler, rows.data(), length);
        piece.rawLength += length;
        const bool end = y + count >= strip.height();
        const int flush = end ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        z.next_in = rows.data();
        z.avail_in = length;
        do {
            if (piece.deflated.size() - produced < kOutChunk / 4)
                piece.deflated.resize(piece.deflated.size() + kOutChunk);
            z.next_out = reinterpret_cast<Bytef*>(piece.deflated.data() + produced);
            z.avail_out = static_cast<uInt>(piece.deflated.size() - produced);
            const int status = deflate(&z, flush);
            produced = piece.deflated.size() - z.avail_out;
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            if (status == Z_STREAM_END) break;
        } while (z.avail_in > 0 || z.avail_out == 0);
    }
    deflateEnd(&z);
    piece.deflated.resize(produced);
    piece.deflated.squeeze();
    piece.adler = adler;
    if (!ok) piece.failure = QStringLiteral("deflate failed");
    return piece;
}

}  // namespace

PngStripWriter::PngStripWriter(int threads)
    : m_threads(threads > 0 ? threads : std::clamp(QThread::idealThreadCount(), 1, 4)) {}

PngStripWriter::~PngStripWriter() {
    // The workers own copies of what they read; only their results wait.
    for (auto& f : m_pending) f.wait();
    if (m_file) m_file->cancelWriting();
}

bool PngStripWriter::fail(QString* error, const QString& why) {
    *error = why;
    for (auto& f : m_pending) f.wait();
    m_pending.clear();
    m_png.reset();
    if (m_file) m_file->cancelWriting();
    m_file.reset();
    return false;
}

bool PngStripWriter::open(const QString& path, int width, int height, QString* error) {
    if (!fits(width, height)) {
        *error = QStringLiteral("a PNG cannot be %1 x %2 pixels").arg(width).arg(height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, m_file->errorString()));
    m_png = std::make_unique<Png>();
    m_png->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &m_png->failure, onError, onWarning);
    if (!m_png->png) return fail(error, QStringLiteral("cannot start the PNG encoder"));
    m_png->info = png_create_info_struct(m_png->png);
    if (!m_png->info || setjmp(png_jmpbuf(m_png->png)))
        return fail(error, QStringLiteral("PNG encoder failed: %1").arg(m_png->failure));
    png_set_write_fn(m_png->png, m_file.get(), writeData, flushData);
    // libpng refuses more than a million rows unless told otherwise; a long
    // text at scale 2 is several million.
    png_set_user_limits(m_png->png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(m_png->png, m_png->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(m_png->png, m_png->info);
    return true;
}

bool PngStripWriter::writeStrip(const QImage& strip, QString* error) {
    if (!m_png || strip.format() != QImage::Format_RGBX8888 || strip.width() != m_width ||
        strip.height() > m_height - m_rowsSubmitted)
        return fail(error, QStringLiteral("PNG strip does not fit the image"));
    m_rowsSubmitted += strip.height();
    const bool last = m_rowsSubmitted == m_height;
    m_pending.push_back(std::async(std::launch::async, deflateStrip, strip, last));
    // One strip more than there are workers: the workers stay busy while
    // the caller paints the next one, and memory stays a few strips.
    while (static_cast<int>(m_pending.size()) > m_threads)
        if (!writeOldestPiece(error)) return false;
    return true;
}

bool PngStripWriter::writeOldestPiece(QString* error) {
    Piece piece = m_pending.front().get();
    m_pending.pop_front();
    if (!piece.failure.isEmpty())
        return fail(error, QStringLiteral("PNG encoder failed: %1").arg(piece.failure));
    if (m_firstPiece) {
        // The zlib header: deflate, a 32 KiB window, the fastest level.
        piece.deflated.prepend("\x78\x01", 2);
        m_firstPiece = false;
    }
    m_adler = adler32_combine(m_adler, piece.adler, static_cast<z_off_t>(piece.rawLength));
    if (m_pending.empty() && m_rowsSubmitted == m_height) {
        const char trailer[4] = {char(m_adler >> 24), char(m_adler >> 16), char(m_adler >> 8), char(m_adler)};
        piece.deflated.append(trailer, 4);
    }
    if (setjmp(png_jmpbuf(m_png->png)))
        return fail(error, QStringLiteral("PNG encoder failed: %1").arg(m_png->failure));
    png_write_chunk(m_png->png, reinterpret_cast<png_const_bytep>("IDAT"),
                    reinterpret_cast<png_const_bytep>(piece.deflated.constData()),
                    static_cast<size_t>(piece.deflated.size()));
    return true;
}

bool PngStripWriter::finish(QString* error) {
    if (!m_png || m_rowsSubmitted != m_height) return fail(error, QStringLiteral("PNG ended early"));
    while (!m_pending.empty())
        if (!writeOldestPiece(error)) return false;
    if (setjmp(png_jmpbuf(m_png->png)))
        return fail(error, QStringLiteral("PNG encoder failed: %1").arg(m_png->failure));
    png_write_chunk(m_png->png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    m_png.reset();
    if (!m_file->commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(m_file->fileName(), m_file->errorString());
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

}  // namespace copybook
