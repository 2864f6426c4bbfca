#include "core/sheet/FaceSlant.h"

#include "core/sheet/SheetFont.h"

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace copybook {

namespace {

// Less than this from upright is a face's rounding, not a slant.
constexpr double kUprightTolerance = 0.5;

std::optional<double> slantFromHorizontal(double degrees) {
    if (!std::isfinite(degrees) || std::abs(degrees - 90) < kUprightTolerance) return std::nullopt;
    if (degrees <= 0 || degrees >= 180) return std::nullopt;
    return degrees;
}

}  // namespace

std::optional<double> declaredSlantOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return std::nullopt;
    // "post": the italic angle, a 16.16 fixed-point number of degrees
    // counter-clockwise from the vertical (negative for a face leaning right).
    const QByteArray post = raw.fontTable("post");
    if (post.size() >= 8) {
        const qint32 fixed = qFromBigEndian<qint32>(post.constData() + 4);
        if (fixed != 0) return slantFromHorizontal(90 + fixed / 65536.0);
    }
    // "hhea": the caret's rise over run.
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() >= 22) {
        const qint16 rise = qFromBigEndian<qint16>(hhea.constData() + 18);
        const qint16 run = qFromBigEndian<qint16>(hhea.constData() + 20);
        if (run != 0 && rise != 0) return slantFromHorizontal(std::atan2(rise, run) * 180 / std::numbers::pi);
    }
    return std::nullopt;
}

double slantAngleFor(const BookConfig& config) {
    const Worksheet& w = config.worksheet;
    double angle = w.slantAngle.value_or(Worksheet::kDefaultSlantAngle);
    if (w.slantAuto) {
        const std::optional<double> own = declaredSlantOf(textFont(config));
        angle = own.value_or(Worksheet::kDefaultSlantAngle);
    }
    if (!std::isfinite(angle)) angle = Worksheet::kDefaultSlantAngle;
    return std::clamp(angle, Worksheet::kMinSlantAngle, Worksheet::kMaxSlantAngle);
}

}  // namespace copybook
