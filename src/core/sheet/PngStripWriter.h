#pragma once

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <deque>
#include <future>
#include <memory>
#include <vector>

namespace copybook {

// Writes a PNG strip by strip, so an image taller than memory would allow is
// never whole in memory: the caller paints it in horizontal strips.
//
// Deflate is most of a PNG's cost, so it runs beside the painting: each
// strip is compressed on a worker thread as its own piece of the one zlib
// stream (ending on a byte boundary with a flush, its Adler-32 joined to
// the others'), while the caller paints the next strip. With two or more
// cores several strips are compressed at once. At most a few strips are in
// flight, so memory stays bounded whatever the height. The file replaces its
// target only when `finish` succeeds.
//
// Runs of rows equal to the row above (most of a sheet: the bands between
// its lines of text) skip zlib: they are written as "up" rows of zeros in
// deflate blocks of our own (RepeatedRowBlock), a tenth of zlib's size.
class PngStripWriter {
public:
    // The most rows and columns the format allows.
    static constexpr qint64 kMaxSide = 0x7fffffff;
    static bool fits(qint64 width, qint64 height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }

    // `threads` deflate workers; 0 picks one per core (at least one, at most
    // four: beyond that the painting is the bottleneck).
    explicit PngStripWriter(int threads = 0);
    ~PngStripWriter();
    PngStripWriter(const PngStripWriter&) = delete;
    PngStripWriter& operator=(const PngStripWriter&) = delete;

    bool open(const QString& path, int width, int height, QString* error);
    // Takes the rows of `strip` (RGBX8888, `width` wide). They are read
    // before this returns, so the caller may paint the next strip into the
    // same image.
    bool writeStrip(const QImage& strip, QString* error);
    bool finish(QString* error);

    int threads() const { return m_threads; }

    // One compressed strip, ready for the file.
    struct Piece {
        QByteArray deflated;
        unsigned long adler = 1;
        qint64 rawLength = 0;
        QString failure;
        std::vector<unsigned char> rows;  // the buffer the strip's rows came in, for reuse
    };
    // What a worker compresses: the strip's rows that differ from the row
    // above, as PNG rows (filter byte and RGB), and where runs of repeated
    // rows stand between them.
    struct Strip {
        std::vector<unsigned char> rows;
        // Alternating counts of rows: first taken from `rows`, then
        // repeated, then taken, ...
        std::vector<int> spans;
        int width = 0;
    };

private:
    bool writeOldestPiece(QString* error);
    bool fail(QString* error, const QString& why);

    struct Png;
    std::unique_ptr<Png> m_png;
    std::unique_ptr<QSaveFile> m_file;
    std::deque<std::future<Piece>> m_pending;
    std::vector<std::vector<unsigned char>> m_spareRows;
    std::vector<unsigned char> m_lastRow;  // RGBX of the last row taken
    int m_threads = 1;
    int m_width = 0;
    int m_height = 0;
    int m_rowsSubmitted = 0;
    bool m_firstPiece = true;
    unsigned long m_adler = 1;
};

}  // namespace copybook
