#include "TestMain.h"

#include "core/fonts/FontConfigWarmup.h"

#include <QFont>
#include <QFontInfo>

using namespace copybook;

class FontConfigWarmupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The app names this face in place of the generic default on the
    // strength of it being the one Qt draws the generic with: if the two
    // ever part, the interface would change its face at start.
    void sansSerifFaceIsTheOneQtDrawsTheGenericWith() {
        FontConfigWarmup warmup;
        const QString face = warmup.sansSerifFace();
        QVERIFY2(!face.isEmpty(), "no sans-serif face installed (scripts/setup installs some)");
        QCOMPARE(face, QFontInfo(QFont(QStringLiteral("Sans Serif"))).family());
        QCOMPARE(QFontInfo(QFont(face)).family(), face);
        // Asked again, it is the same, read once.
        QCOMPARE(warmup.sansSerifFace(), face);
    }
};

COPYBOOK_TEST_MAIN(FontConfigWarmupTest)
#include "FontConfigWarmupTest.moc"
