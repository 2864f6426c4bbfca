#pragma once

#include "core/ink/Drawing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace copybook {

// The drawing collection: a list of drawings and one signature drawing. Its
// file form is one CBOR map {"format": "copybook.drawings", "version": 1,
// "drawings": [drawing, ...], "signature": drawing}, each drawing in the
// form of ink/DrawingFormat.h; both "drawings" and "signature" are required.
struct PencilDrawingModel {
    QList<Drawing> drawings;
    Drawing signature;

    friend bool operator==(const PencilDrawingModel&, const PencilDrawingModel&) = default;

    QByteArray encode() const;
    static std::optional<PencilDrawingModel> decode(const QByteArray& bytes, QString* error = nullptr);
};

}  // namespace copybook
