#pragma once

#include <QPainterPath>
#include <QString>
#include <optional>

namespace copybook {

// A QR code of `text` as a vector path of its dark modules, scaled to a
// `size` × `size` square at the origin (quiet zone included). Nothing when
// the text cannot be encoded.
std::optional<QPainterPath> qrCodePath(const QString& text, double size);

}  // namespace copybook
