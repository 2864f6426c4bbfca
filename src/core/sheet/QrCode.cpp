#include "core/sheet/QrCode.h"

#include <qrencode.h>

namespace copybook {

std::optional<QPainterPath> qrCodePath(const QString& text, double size) {
    if (text.isEmpty()) return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    QRcode* code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) return std::nullopt;
    const int modules = code->width;
    const int quiet = 2;  // modules of margin so scanners find the code on any background
    const double unit = size / (modules + 2 * quiet);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < modules; ++y) {
        // Runs of dark modules become one rectangle: fewer PDF operators.
        int x = 0;
        while (x < modules) {
            if (!(code->data[y * modules + x] & 1)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < modules && (code->data[y * modules + end] & 1)) ++end;
            path.addRect(QRectF((quiet + x) * unit, (quiet + y) * unit, (end - x) * unit, unit));
            x = end;
        }
    }
    QRcode_free(code);
    return path;
}

}  // namespace copybook
