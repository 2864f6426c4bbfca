#pragma once

#include <QList>
#include <QLocale>
#include <QPageSize>

namespace copybook {

// The papers a sheet is printed on: A4 and Letter. The region decides
// which one a user most likely has in the printer: Letter in the Americas
// that kept it and the Philippines, A4 everywhere else (and when the
// region is unknown).
class PaperSizes {
public:
    static QPageSize defaultFor(const QLocale& locale);
    // The default for `locale` first.
    static QList<QPageSize> offeredFor(const QLocale& locale);
};

}  // namespace copybook
