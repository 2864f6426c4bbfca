#include "TestMain.h"
#include "core/catalog/ContentManager.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/model/PencilDraft.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDraftManager.h"

#include <QImage>
#include <QPainter>

using namespace copybook;

namespace {
HZFont likedFont() {
    HZFont f;
    f.systemName = QStringLiteral("Pacifico-1");
    f.name = QStringLiteral("Pacifico");
    return f;
}

PencilDraft someDraft() {
    PencilDraft d;
    d.title = QStringLiteral("Pacifico Tracing");
    d.timestamp = 1765765700.25;
    d.mode = 0;
    return d;
}
}  // namespace

class AppServicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two homes, two sets of instances: nothing one does shows in the other,
    // and a new set on the first home finds what the first set left.
    void homesAreSeparate() {
        QTemporaryDir homeA;
        QTemporaryDir homeB;
        {
            AppServices a{AppPaths(homeA.path())};
            AppServices b{AppPaths(homeB.path())};
            a.likedFonts().add(likedFont());
            a.likedTexts().add(Content{QStringLiteral("Mine"), QStringLiteral("my words"), {}, {}, {}, {}});
            a.drafts().addDraft(someDraft());
            a.preferences().setValue(QStringLiteral("LikeWarmTipKey"), true);
            a.systemNames().set(QStringLiteral("Pacifico"), QStringLiteral("Pacifico-1"));

            QVERIFY(b.likedFonts().list().isEmpty());
            QVERIFY(b.contentManager().contents(ContentType::liked).isEmpty());
            QCOMPARE(a.contentManager().contents(ContentType::liked).size(), 1);
            QVERIFY(b.drafts().list().isEmpty());
            QVERIFY(!b.preferences().contains(QStringLiteral("LikeWarmTipKey")));
            QVERIFY(!b.systemNames().value(QStringLiteral("Pacifico")));
            QCOMPARE(b.fontCatalogue().cache.size(), a.fontCatalogue().cache.size());
            QVERIFY(a.fontCatalogue().cache.size() >= 80);
        }
        AppServices again{AppPaths(homeA.path())};
        QCOMPARE(again.likedFonts().list(), QList<HZFont>{likedFont()});
        QCOMPARE(again.drafts().list().size(), 1);
        QVERIFY(again.preferences().value(QStringLiteral("LikeWarmTipKey")).toBool());
        // The name map lives only as long as its process.
        QVERIFY(!again.systemNames().value(QStringLiteral("Pacifico")));
        QCOMPARE(again.documents(), homeA.path() + QStringLiteral("/Documents"));
    }

    // The caches are the services' own: a sheet painted through one set
    // fills its glyph cache and leaves the other's empty, and each search
    // has its own convertor.
    void cachesAreSeparate() {
        QTemporaryDir homeA;
        QTemporaryDir homeB;
        AppServices a{AppPaths(homeA.path())};
        AppServices b{AppPaths(homeB.path())};
        SheetRenderer renderer(BookConfig::makeDefault(true), ModeType::mh, false, 400);
        renderer.setGlyphCache(&a.glyphCache());
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            renderer.paint(painter, QRectF(0, 0, 400, 300));
        }
        QVERIFY(a.glyphCache().size() > 0);
        QCOMPARE(b.glyphCache().size(), 0);
        QVERIFY(&a.languageConvertor() != &b.languageConvertor());
        for (AppServices* services : {&a, &b})
            QCOMPARE(services->languageConvertor().getPinyin(QStringLiteral("衡水体")),
                     QStringLiteral("hengshuiti"));
    }

    // Screens redraw on `changed(key)`: once per real change, not when the
    // same value is stored again, and with the key that changed.
    void preferenceChangedOncePerChange() {
        QTemporaryDir home;
        Preferences preferences(home.path() + QStringLiteral("/preferences.ini"));
        QStringList keys;
        QObject receiver;
        connect(&preferences, &Preferences::changed, &receiver, [&](const QString& key) { keys << key; });
        auto* gone = new QObject;
        int goneCalls = 0;
        connect(&preferences, &Preferences::changed, gone, [&] { ++goneCalls; });

        preferences.setValue(QStringLiteral("dePunctuation"), true);
        preferences.setValue(QStringLiteral("dePunctuation"), true);
        QCOMPARE(keys, QStringList{QStringLiteral("dePunctuation")});
        QCOMPARE(goneCalls, 1);
        delete gone;
        preferences.setValue(QStringLiteral("dePunctuation"), false);
        preferences.setValue(QStringLiteral("First_x"), 3.0);
        QCOMPARE(keys, (QStringList{QStringLiteral("dePunctuation"), QStringLiteral("dePunctuation"),
                                    QStringLiteral("First_x")}));
        QCOMPARE(goneCalls, 1);
        QCOMPARE(preferences.value(QStringLiteral("First_x")).toDouble(), 3.0);
    }
};

COPYBOOK_TEST_MAIN(AppServicesTest)
#include "AppServicesTest.moc"
