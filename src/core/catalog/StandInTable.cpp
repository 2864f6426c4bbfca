/*
 * Maps a system font family name to the families that can draw in its place, in order of
 * preference. The rows are a constant array of C strings; table turns them into a hash of family
 * lists on first use and keeps it for the process, while faces walks the array directly. Callers
 * look up candidates by exact family name and try them in order. Nothing here checks which
 * families are installed; the table only proposes names.
 */
#include "core/catalog/StandInTable.h"

#include <QHash>
#include <iterator>

namespace copybook {

namespace {

struct Row {
    const char* face;
    const char* candidates;  // '|' between families
};

// Chosen by eye from sample sheets of the Debian font packages; where a
// face is metric-compatible with the original (Liberation, the URW base
// 35), it comes first so that text wraps as it would with the original.
// "Bodoni Ornaments" has no row: no installed face maps letters to its
// fleurons, and a dingbat face would show other pictures under its name.
constexpr Row kRows[] = {
    // Scripts and handwriting
    {"Snell Roundhand", "Dancing Script|Z003"},
    {"Zapfino", "Z003"},
    {"Savoye LET", "Havana|Dancing Script|Z003"},
    {"Bradley Hand", "Kristi|Breip"},
    {"Noteworthy", "Breip|Comic Neue"},
    {"Marker Felt", "Rufscript|Comic Neue"},
    {"Chalkboard SE", "Comic Neue"},
    {"Chalkduster", "Comic Neue"},
    {"Party LET", "Leckerli One|Dancing Script"},
    {"Papyrus", "Berenika|Klaudia"},
    // Serifs
    {"Academy Engraved LET", "Linux Libertine Display O|Linux Libertine O|C059"},
    {"Baskerville", "Baskervald ADF Std|Libre Baskerville|C059"},
    {"Bodoni 72", "Old Standard TT|Libre Bodoni"},
    {"Bodoni 72 Oldstyle", "Old Standard TT|Libre Bodoni"},
    {"Bodoni 72 Smallcaps", "Old Standard TT|Libre Bodoni"},
    {"Charter", "Charis SIL|Bitstream Charter|C059"},
    {"Cochin", "Goudy Bookletter 1911|EB Garamond"},
    {"Didot", "Old Standard TT|GFS Didot"},
    {"Georgia", "Gelasio|C059"},
    {"Hoefler Text", "EB Garamond|Linux Libertine O"},
    {"Palatino", "P052|TeX Gyre Pagella"},
    {"Rockwell", "Roboto Slab"},
    {"Times New Roman", "Liberation Serif|Tinos|Nimbus Roman"},
    // Sans serifs
    {"Arial", "Liberation Sans|Arimo|Nimbus Sans"},
    {"Arial Rounded MT Bold", "Quicksand|Comfortaa"},
    {"Avenir", "URW Gothic|League Spartan"},
    {"Avenir Next", "URW Gothic|League Spartan"},
    {"Avenir Next Condensed", "Nimbus Sans Narrow"},
    {"Copperplate", "Beteckna|Linux Libertine Display O"},
    {"DIN Alternate", "D-DIN|Nimbus Sans"},
    {"DIN Condensed", "D-DIN Condensed|Nimbus Sans Narrow"},
    {"Futura", "League Spartan|URW Gothic"},
    {"Galvji", "Carlito|Noto Sans"},
    {"Gill Sans", "Gillius ADF|Cabin"},
    {"Helvetica", "Nimbus Sans|TeX Gyre Heros|Liberation Sans"},
    {"Helvetica Neue", "Nimbus Sans|TeX Gyre Heros|Liberation Sans"},
    {"Optima", "Linux Biolinum O|URW Classico"},
    {"Trebuchet MS", "Cabin|Carlito"},
    {"Verdana", "DejaVu Sans"},
    // Typewriter and code
    {"American Typewriter", "Nimbus Mono PS|Liberation Mono"},
    {"Courier", "Nimbus Mono PS|TeX Gyre Cursor|Liberation Mono"},
    {"Courier New", "Liberation Mono|Cousine|Nimbus Mono PS"},
    {"Menlo", "DejaVu Sans Mono"},
    // Symbols and pictures
    {"Apple Color Emoji", "Noto Color Emoji"},
    {"Apple Symbols", "Noto Sans Symbols2|Noto Sans Symbols"},
    {"Symbol", "Standard Symbols PS"},
    {"Zapf Dingbats", "D050000L"},
    // Other writing systems
    {"Al Nile", "Noto Naskh Arabic"},
    {"Damascus", "Noto Kufi Arabic|Noto Sans Arabic"},
    {"Farah", "Noto Sans Arabic"},
    {"Geeza Pro", "Noto Sans Arabic|Noto Naskh Arabic"},
    {"Mishafi", "Amiri|Noto Naskh Arabic"},
    {"Noto Nastaliq Urdu", "Noto Naskh Arabic"},
    {"Arial Hebrew", "Noto Sans Hebrew"},
    {"Thonburi", "Noto Sans Thai"},
    {"Devanagari Sangam MN", "Noto Serif Devanagari|Noto Sans Devanagari"},
    {"Kohinoor Devanagari", "Noto Sans Devanagari"},
    {"Kohinoor Bangla", "Noto Sans Bengali"},
    {"Kohinoor Gujarati", "Noto Sans Gujarati"},
    {"Kohinoor Telugu", "Noto Sans Telugu"},
    {"Mukta Mahee", "Noto Sans Gurmukhi"},
    {"Noto Sans Kannada", "Noto Serif Kannada"},
    {"Malayalam Sangam MN", "Noto Serif Malayalam|Noto Sans Malayalam"},
    {"Tamil Sangam MN", "Noto Serif Tamil|Noto Sans Tamil"},
    {"Sinhala Sangam MN", "Noto Serif Sinhala|Noto Sans Sinhala"},
    {"Khmer Sangam MN", "Noto Serif Khmer|Noto Sans Khmer"},
    {"Lao Sangam MN", "Noto Serif Lao|Noto Sans Lao"},
    {"Myanmar Sangam MN", "Noto Serif Myanmar|Noto Sans Myanmar"},
    {"Noto Sans Myanmar", "Noto Serif Myanmar"},
    {"Kailasa", "Noto Serif Tibetan"},
    {"Kefa", "Noto Sans Ethiopic"},
    {"Euphemia UCAS", "Noto Sans Canadian Aboriginal"},
    // Chinese, Japanese and Korean
    {"PingFang TC", "Noto Sans CJK TC|WenQuanYi Micro Hei"},
    {"Hiragino Sans", "Noto Sans CJK JP|IPAexGothic|WenQuanYi Micro Hei"},
    {"Hiragino Maru Gothic ProN", "MotoyaLMaru|WenQuanYi Micro Hei"},
    {"Hiragino Mincho ProN", "Noto Serif CJK JP|IPAexMincho"},
    {"Apple SD Gothic Neo", "Noto Sans CJK KR|NanumGothic|WenQuanYi Micro Hei"},
};

// The lambda initialises the static on the first call only. C++ runs that initialisation once even
// when several threads call at the same time, and every later call returns the same hash.
const QHash<QString, QStringList>& table() {
    static const QHash<QString, QStringList> rows = [] {
        QHash<QString, QStringList> out;
        out.reserve(static_cast<qsizetype>(std::size(kRows)));
        // Splitting keeps the written order, so a row with three candidates gives a three-element
        // list with the first-listed family at index 0. A second row for the same face would
        // replace the first one here, while faces would list that face twice.
        for (const Row& row : kRows)
            out.insert(QString::fromLatin1(row.face),
                       QString::fromLatin1(row.candidates).split(QLatin1Char('|')));
        return out;
    }();
    return rows;
}

}  // namespace

QStringList StandInTable::candidatesFor(const QString& systemName) { return table().value(systemName); }

// Builds a fresh list on each call, in the array's order, without touching the hash.
QStringList StandInTable::faces() {
    QStringList out;
    for (const Row& row : kRows) out.append(QString::fromLatin1(row.face));
    return out;
}

}  // namespace copybook
