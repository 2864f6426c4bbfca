#pragma once

#include "core/model/BookConfig.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace copybook {

// One saved practice attempt: where its drawing and preview image are, and
// the sheet it was drawn over.
struct PencilDraft {
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<double> timestamp;       // seconds since 1970 UTC, first save
    std::optional<QString> fileName;       // drawing file in Documents
    std::optional<QString> imageFileName;  // fileName + ".png"
    qint64 mode = 0;                       // raw ModeType
    std::optional<BookConfig> book;

    // The sheet is not part of a draft's identity: two attempts on the same
    // files are the same draft whatever configuration each carries.
    friend bool operator==(const PencilDraft& a, const PencilDraft& b) {
        return a.title == b.title && a.subtitle == b.subtitle && a.timestamp == b.timestamp &&
               a.fileName == b.fileName && a.imageFileName == b.imageFileName && a.mode == b.mode;
    }

    QJsonObject toJson() const;
    static std::optional<PencilDraft> fromJson(const QJsonObject& object, QString* error = nullptr);

    // The drawing file name for a save at `timestamp`: the shortest decimal
    // that reads back as the same double, always with a point and never an
    // exponent, then ".lm" ("1765765700.25.lm", "1765765700.0.lm").
    static QString drawingFileName(double timestamp);
    static QString imageFileNameFor(const QString& drawingFileName);

    // The preview image's size in points: as wide and low as the draft
    // cards that show it, which fill their width with it.
    static constexpr double kImageWidth = 384;
    static constexpr double kImageHeight = 216;
};

}  // namespace copybook
