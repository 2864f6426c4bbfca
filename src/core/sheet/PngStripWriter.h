#pragma once

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace copybook {

// Writes a PNG row by row, so an image taller than memory would allow is
// never whole in memory: the caller renders it in horizontal strips. The
// file replaces its target only when `finish` succeeds.
class PngStripWriter {
public:
    PngStripWriter();
    ~PngStripWriter();
    PngStripWriter(const PngStripWriter&) = delete;
    PngStripWriter& operator=(const PngStripWriter&) = delete;

    bool open(const QString& path, int width, int height, QString* error);
    // Appends the rows of `strip` (RGBX8888, `width` wide).
    bool writeStrip(const QImage& strip, QString* error);
    bool finish(QString* error);

private:
    struct Png;
    std::unique_ptr<Png> m_png;
    std::unique_ptr<QSaveFile> m_file;
    int m_width = 0;
    int m_height = 0;
    int m_rowsWritten = 0;
};

}  // namespace copybook
