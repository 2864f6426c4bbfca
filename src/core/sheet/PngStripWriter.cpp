#include "core/sheet/PngStripWriter.h"

#include "core/sheet/RepeatedRowBlock.h"
#include "core/util/AtomicFile.h"

#include <png.h>
#include <zlib.h>
#include <QThread>
#include <algorithm>
#include <csetjmp>
#include <cstring>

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
// rows pack about 10 % smaller than the "sub" filter; the unchanged rows
// under and between the rulings are found as matches one row back, and
// long runs of them skip zlib (see RepeatedRowBlock). With about two
// thirds of the rows out of zlib's way, the rows with text can take zlib's
// default level: 15 % smaller than its fastest, and the whole export still
// costs less CPU than the fastest level over every row would.
constexpr int kLevel = 6;
// Runs shorter than this stay with zlib: a block of our own has a header
// of about 40 bytes.
constexpr int kMinRepeatedRows = 6;
constexpr int kOutChunk = 256 * 1024;

// Deflates `strip` as one raw piece of the image's zlib stream. Its rows
// that differ from the row above go through zlib, unfiltered; each run of
// repeated rows between them is a block of our own, so zlib is flushed
// (and forgets what it saw) before it. The piece ends on a byte boundary
// without the final-block bit, so the pieces simply follow one another in
// the stream.
PngStripWriter::Piece deflateStrip(PngStripWriter::Strip strip) {
    PngStripWriter::Piece piece;
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        piece.failure = QStringLiteral("cannot start deflate");
        return piece;
    }
    const qsizetype rowBytes = 1 + qsizetype(strip.width) * 3;
    // The Adler-32 of one repeated row: the filter byte, then zeros.
    std::vector<unsigned char> upRow(size_t(rowBytes), 0);
    upRow[0] = kUpFilter;
    const unsigned long upAdler = adler32(adler32(0, nullptr, 0), upRow.data(), uInt(rowBytes));
    unsigned long adler = adler32(0, nullptr, 0);
    qsizetype produced = 0;
    qsizetype consumed = 0;
    bool ok = true;
    auto deflateRows = [&](qsizetype length, int flush) {
        z.next_in = strip.rows.data() + consumed;
        z.avail_in = uInt(length);
        adler = adler32(adler, strip.rows.data() + consumed, uInt(length));
        consumed += length;
        piece.rawLength += length;
        do {
            if (piece.deflated.size() - produced < kOutChunk / 4)
                piece.deflated.resize(piece.deflated.size() + kOutChunk);
            z.next_out = reinterpret_cast<Bytef*>(piece.deflated.data() + produced);
            z.avail_out = static_cast<uInt>(piece.deflated.size() - produced);
            const int status = deflate(&z, flush);
            produced = piece.deflated.size() - z.avail_out;
            if (status == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
        } while (z.avail_in > 0 || z.avail_out == 0);
    };
    for (size_t i = 0; i < strip.spans.size() && ok; ++i) {
        const int rows = strip.spans[i];
        if (rows == 0) continue;
        if (i % 2 == 0) {
            // Before a run of our own, zlib must not refer back past it.
            const bool runFollows = i + 1 < strip.spans.size() && strip.spans[i + 1] > 0;
            // Rows go in a megabyte at a time: zlib takes at most 4 GB a call.
            const qsizetype total = rows * rowBytes;
            for (qsizetype done = 0; done < total && ok;) {
                const qsizetype length = std::min<qsizetype>(total - done, qsizetype(1) << 20);
                done += length;
                deflateRows(length, done < total ? Z_NO_FLUSH : (runFollows ? Z_FULL_FLUSH : Z_SYNC_FLUSH));
            }
        } else {
            piece.deflated.resize(produced);
            appendRepeatedRowBlock(piece.deflated, rowBytes, rows);
            produced = piece.deflated.size();
            for (int r = 0; r < rows; ++r) adler = adler32_combine(adler, upAdler, z_off_t(rowBytes));
            piece.rawLength += qint64(rows) * rowBytes;
        }
    }
    deflateEnd(&z);
    piece.deflated.resize(produced);
    piece.deflated.squeeze();
    piece.adler = adler;
    piece.rows = std::move(strip.rows);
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
    const size_t rgbxBytes = size_t(m_width) * 4;
    const qsizetype rowBytes = 1 + qsizetype(m_width) * 3;
    const int count = strip.height();
    // Which rows repeat the one above; the image's first row never does.
    std::vector<char> repeats(size_t(count), 0);
    for (int y = 0; y < count; ++y) {
        const uchar* above =
            y > 0 ? strip.constScanLine(y - 1) : (m_lastRow.empty() ? nullptr : m_lastRow.data());
        repeats[size_t(y)] = above && std::memcmp(strip.constScanLine(y), above, rgbxBytes) == 0;
    }
    Strip job;
    job.width = m_width;
    if (!m_spareRows.empty()) {
        job.rows = std::move(m_spareRows.back());
        m_spareRows.pop_back();
    }
    job.rows.resize(size_t(rowBytes) * size_t(count));
    unsigned char* out = job.rows.data();
    int taken = 0;
    for (int y = 0; y < count;) {
        int run = 0;
        while (y + run < count && repeats[size_t(y) + size_t(run)]) ++run;
        if (run >= kMinRepeatedRows) {
            job.spans.push_back(taken);
            job.spans.push_back(run);
            taken = 0;
            y += run;
            continue;
        }
        // A short run, or a row of its own: through zlib, unfiltered.
        for (int end = y + std::max(run, 1); y < end; ++y, ++taken) {
            const uchar* in = strip.constScanLine(y);
            *out++ = 0;
            for (int x = 0; x < m_width; ++x, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
    job.spans.push_back(taken);
    job.rows.resize(size_t(out - job.rows.data()));
    m_lastRow.assign(strip.constScanLine(count - 1), strip.constScanLine(count - 1) + rgbxBytes);
    m_rowsSubmitted += count;
    m_pending.push_back(std::async(std::launch::async, deflateStrip, std::move(job)));
    // One strip more than there are workers: the workers stay busy while
    // the caller paints the next one, and memory stays a few strips.
    while (static_cast<int>(m_pending.size()) > m_threads)
        if (!writeOldestPiece(error)) return false;
    return true;
}

bool PngStripWriter::writeOldestPiece(QString* error) {
    Piece piece = m_pending.front().get();
    m_pending.pop_front();
    if (m_spareRows.size() <= size_t(m_threads)) m_spareRows.push_back(std::move(piece.rows));
    if (!piece.failure.isEmpty())
        return fail(error, QStringLiteral("PNG encoder failed: %1").arg(piece.failure));
    if (m_firstPiece) {
        // The zlib header: deflate, a 32 KiB window, the default level.
        piece.deflated.prepend("\x78\x9c", 2);
        m_firstPiece = false;
    }
    m_adler = adler32_combine(m_adler, piece.adler, static_cast<z_off_t>(piece.rawLength));
    if (m_pending.empty() && m_rowsSubmitted == m_height) {
        // An empty final block ends the stream, then its Adler-32.
        piece.deflated.append("\x03\x00", 2);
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
    if (!commitSaveFile(*m_file, error)) {
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

}  // namespace copybook
