#include "sheet/PngStripWriter.h"

#include <csetjmp>
#include <png.h>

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
    if (file->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "write failed");
}
void flushData(png_structp) {}
void onError(png_structp png, png_const_charp message) {
    auto* self = static_cast<QString*>(png_get_error_ptr(png));
    *self = QString::fromUtf8(message);
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}
}  // namespace

PngStripWriter::PngStripWriter() = default;

PngStripWriter::~PngStripWriter() {
    if (m_file) m_file->cancelWriting();
}

bool PngStripWriter::open(const QString& path, int width, int height, QString* error) {
    m_width = width;
    m_height = height;
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, m_file->errorString());
        return false;
    }
    m_png = std::make_unique<Png>();
    m_png->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &m_png->failure, onError, onWarning);
    if (!m_png->png) {
        *error = QStringLiteral("cannot start the PNG encoder");
        return false;
    }
    m_png->info = png_create_info_struct(m_png->png);
    if (!m_png->info || setjmp(png_jmpbuf(m_png->png))) {
        *error = QStringLiteral("PNG encoder failed: %1").arg(m_png->failure);
        return false;
    }
    png_set_write_fn(m_png->png, m_file.get(), writeData, flushData);
    png_set_IHDR(m_png->png, m_png->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Sheets are large flat areas: the fastest deflate level with the "sub"
    // filter packs them nearly as small as the default, in a fraction of
    // the time (deflate is most of a PNG export's cost).
    png_set_compression_level(m_png->png, 1);
    png_set_filter(m_png->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(m_png->png, m_png->info);
    png_set_filler(m_png->png, 0, PNG_FILLER_AFTER);  // RGBX rows in, RGB out
    return true;
}

bool PngStripWriter::writeStrip(const QImage& strip, QString* error) {
    if (!m_png || strip.format() != QImage::Format_RGBX8888 || strip.width() != m_width ||
        m_rowsWritten + strip.height() > m_height) {
        *error = QStringLiteral("PNG strip does not fit the image");
        return false;
    }
    if (setjmp(png_jmpbuf(m_png->png))) {
        *error = QStringLiteral("PNG encoder failed: %1").arg(m_png->failure);
        return false;
    }
    for (int y = 0; y < strip.height(); ++y)
        png_write_row(m_png->png, const_cast<png_bytep>(strip.constScanLine(y)));
    m_rowsWritten += strip.height();
    return true;
}

bool PngStripWriter::finish(QString* error) {
    if (!m_png || m_rowsWritten != m_height) {
        *error = QStringLiteral("PNG ended early");
        return false;
    }
    if (setjmp(png_jmpbuf(m_png->png))) {
        *error = QStringLiteral("PNG encoder failed: %1").arg(m_png->failure);
        return false;
    }
    png_write_end(m_png->png, m_png->info);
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
