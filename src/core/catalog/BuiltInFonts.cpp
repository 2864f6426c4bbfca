// The fixed font lists of the catalogue: the faces that need no download
// and the face keys that make a font a handwriting font.
#include "core/catalog/FontLibraryViewModel.h"

namespace copybook {

namespace {

// Faces of the platform, in the order the lists show them. They are drawn
// through the font database as named; where no such face is installed,
// fontconfig picks its alias or the system font.
constexpr const char* kPlatformFaces[] = {
    "Snell Roundhand",
    "Noteworthy",
    "Zapfino",
    "Bradley Hand",
    "American Typewriter",
    "Marker Felt",
    "Academy Engraved LET",
    "Apple Color Emoji",
    "Apple SD Gothic Neo",
    "Apple Symbols",
    "Arial",
    "Arial Hebrew",
    "Arial Rounded MT Bold",
    "Al Nile",
    "Avenir",
    "Avenir Next",
    "Avenir Next Condensed",
    "Baskerville",
    "Bodoni 72",
    "Bodoni 72 Oldstyle",
    "Bodoni 72 Smallcaps",
    "Bodoni Ornaments",
    "Chalkboard SE",
    "Chalkduster",
    "Charter",
    "Cochin",
    "Copperplate",
    "Courier",
    "Courier New",
    "Damascus",
    "Devanagari Sangam MN",
    "Didot",
    "DIN Alternate",
    "DIN Condensed",
    "Euphemia UCAS",
    "Farah",
    "Futura",
    "Galvji",
    "Geeza Pro",
    "Georgia",
    "Gill Sans",
    "Helvetica",
    "Helvetica Neue",
    "Hiragino Maru Gothic ProN",
    "Hiragino Mincho ProN",
    "Hiragino Sans",
    "Hoefler Text",
    "Kailasa",
    "Kefa",
    "Khmer Sangam MN",
    "Kohinoor Bangla",
    "Kohinoor Devanagari",
    "Kohinoor Gujarati",
    "Kohinoor Telugu",
    "Lao Sangam MN",
    "Malayalam Sangam MN",
    "Menlo",
    "Mishafi",
    "Mukta Mahee",
    "Myanmar Sangam MN",
    "Noto Nastaliq Urdu",
    "Noto Sans Kannada",
    "Noto Sans Myanmar",
    "Noto Sans Oriya",
    "Optima",
    "Palatino",
    "Papyrus",
    "Party LET",
    "PingFang TC",
    "Rockwell",
    "Savoye LET",
    "Sinhala Sangam MN",
    "Symbol",
    "Tamil Sangam MN",
    "Thonburi",
    "Times New Roman",
    "Trebuchet MS",
    "Verdana",
    "Zapf Dingbats",
};

// These face keys mark a font as a handwriting font. They are used only as exact-match members of
// handwritingFamilies().
constexpr const char* kHandwritingFaces[] = {
    "Italic Four",
    "Homework font m",
    "Quentin-2",
    "Brusher-3",
    "Foundry-Font-Pack-3",
    "Pacifico-1",
    "Yellowtail-Regular-2",
    "Rowo-Typeface.-2",
    "PippaHandwriting-Regular-3",
    "Gaegu-Light-3",
    "far-out-2",
    "Zhiyong-Elegant-2",
    "TheCircousStriped-5",
    "MarkerMark-Regular-3",
    "Salted-Mocha-Regular-2",
    "branch-zystoo-Regular-2",
    "Playlist-Caps-2",
    "justanotherhand-regular-2",
    "BagnardSans-2",
    "HolySans-Light-4",
    "Polonium-Bold-2",
    "ZiTiQuanXinYiLOGOTi-2",
    "Cute-Aurora-2",
    "JARDEN-2",
    "Nickainley-Normal-1",
    "Quirky-Semi-Bold-4",
    "RestaDisplayFont-p7o2Z-2",
    "EW-Chunk-2",
    "Quirky-Light-3",
    "Signatura-Monoline-3",
    "Original-GangstA-2",
    "Kalmansk-2",
    "masego-2",
    "Gaegu-Regular-4",
    "babyground",
    "Aqum-2-Small-caps-3",
    "Aqum-2-Classic-2",
    "Big-Snow-3",
    "Kavivanar-Regular-2",
    "Gap-Regular-3",
    "Playlist-Script-2",
    "Frick0.3-Condensed-2",
    "HolySans-Bold-3",
    "Magiera-Script-2",
    "Fagrak-2",
    "raustila-Regular-3",
    "SimpleScript-2",
    "Caroni-Regular-2",
    "pixopedia-2",
    "Frick0.3-Regular-3",
    "Oraqle-Script-3",
    "Cutepunk-Regular-4",
    "Bluu-Next-Cyrillic-2",
    "ZhiyongWrite-2",
    "Bagnard-2",
    "GFS-Didot-Display-3",
    "Maria-Regular-2",
    "RondalSemibold-4",
    "Brizel-2",
    "Takhie-Free-2",
    "Klipan-Black-2",
    "RondalBold-3",
    "Montreau-Regular-3",
    "Aamonoline-2",
    "Polonium-3",
    "Ambarella-3",
    "Farsan-Regular-2",
    "Montreau-Regular-2",
    "FeiXiangDeNiaoErBeiChongChi1-2",
    "SimpleScript-3",
    "andara-script-demo-2",
    "GFS-Didot-Display-2",
    "This-July-3",
    "Lobster-1-4-1",
    "TomatoSoup-Regular-3",
    "GoodHood-2",
    "KirangHaerang-Regular-2",
    "KaushanScript-Regular-1",
    "Ivory-Heart-Solid-2",
    // The school and handwriting faces of our own catalogue.
    "Caveat-Regular",
    "Kalam-Regular",
    "PatrickHand-Regular",
    "IndieFlower-Regular",
    "Schoolbell-Regular",
    "ArchitectsDaughter-Regular",
    "ShortStack-Regular",
    "DancingScript-Regular",
    "ComicNeue-Regular",
    "KleeOne-Regular",
    "Andika-Regular",
    "EduSABeginner-Regular",
    "EduNSWACTFoundation-Regular",
    "EduVICWANTBeginner-Regular",
    "PlaywriteDELA-Regular",
    "PlaywriteUSTrad-Regular",
    "HomemadeApple-Regular",
    "ShadowsIntoLight-Regular",
    "ReenieBeanie-Regular",
    "GochiHand-Regular",
};

}  // namespace

// The list starts with the default font and then has one entry per platform face, in the array's
// order, which is the order the lists show them.
QList<HZFont> FontLibraryViewModel::builtInFonts() {
    QList<HZFont> fonts;
    // Room is reserved for the default font plus one entry per platform face, so appending never
    // reallocates.
    fonts.reserve(1 + static_cast<qsizetype>(std::size(kPlatformFaces)));
    fonts.append(HZFont::defaultFont());
    for (const char* face : kPlatformFaces) {
        HZFont f;
        f.systemName = QString::fromLatin1(face);
        // One face is shown under a shorter display name, while systemName keeps the full family
        // used to look the font up.
        f.name = f.systemName == QLatin1String("PingFang TC") ? QStringLiteral("PingFang") : f.systemName;
        // Every platform face gets the same kBuiltInIdentifier, which marks it as built in rather
        // than downloaded.
        f.identifier = QString::fromLatin1(kBuiltInIdentifier);
        fonts.append(f);
    }
    return fonts;
}

// The set is built once, on the first call, and lookups in it are exact and case-sensitive.
const QSet<QString>& FontLibraryViewModel::systemFamilySet() {
    static const QSet<QString> set = [] {
        // Besides the platform faces, the set holds "Italic Four", which is also the first key of
        // the handwriting list.
        QSet<QString> s{QStringLiteral("Italic Four")};
        for (const char* face : kPlatformFaces) s.insert(QString::fromLatin1(face));
        return s;
    }();
    return set;
}

// Built once on the first call. Any key repeated in the array collapses into a single entry.
const QSet<QString>& FontLibraryViewModel::handwritingFamilies() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const char* face : kHandwritingFaces) s.insert(QString::fromLatin1(face));
        return s;
    }();
    return set;
}

}  // namespace copybook
