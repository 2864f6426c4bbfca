/*
 * Picks the paper a locale's territory most likely uses, Letter for the territories listed below
 * and A4 otherwise, and offers both papers with that default first.
 */
#include "core/sheet/PaperSizes.h"

#include <algorithm>
#include <array>

namespace copybook {

namespace {
// Where Letter is the paper in the shops.
constexpr std::array kLetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,
    QLocale::Belize,       QLocale::Chile,      QLocale::Colombia,
    QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,
    QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines,
    QLocale::PuertoRico,   QLocale::Venezuela,  QLocale::DominicanRepublic,
};
}  // namespace

QPageSize PaperSizes::defaultFor(const QLocale& locale) {
    // Only the territory counts, not the language; an unknown territory is not in the table, so it
    // gets A4.
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(), locale.territory()) !=
                        kLetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QList<QPageSize> PaperSizes::offeredFor(const QLocale& locale) {
    const QPageSize first = defaultFor(locale);
    // The other of the two papers: Letter as default puts A4 second, and A4 as default puts Letter
    // second.
    const QPageSize second(first.id() == QPageSize::A4 ? QPageSize::Letter : QPageSize::A4);
    return {first, second};
}

}  // namespace copybook
