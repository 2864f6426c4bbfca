#include "TestMain.h"
#include "core/catalog/ContentManager.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFiles.h"
#include "core/fonts/FontProvider.h"
#include "core/model/PencilDraft.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDraftManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>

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

    // The home's folders and its settings are the services' own too: a file
    // kept in one documents folder is not in the other's, and a value the
    // user keeps, or the command line overrides, in one is not seen by the
    // other. Overrides last as long as their services; the user's values
    // stay in the home.
    void pathsAndSettingsAreSeparate() {
        QTemporaryDir homeA;
        QTemporaryDir homeB;
        const QString server = QString::fromLatin1(settings_keys::fontServerBase);
        const QString store = QString::fromLatin1(settings_keys::storeAddress);
        HZFont font = likedFont();
        font.file = QStringLiteral("pacifico.zip");
        {
            AppServices a{AppPaths(homeA.path())};
            AppServices b{AppPaths(homeB.path())};
            QCOMPARE(a.paths().documents(), QDir(homeA.path()).absolutePath() + QStringLiteral("/Documents"));
            QCOMPARE(b.paths().documents(), QDir(homeB.path()).absolutePath() + QStringLiteral("/Documents"));
            QVERIFY(a.paths().ensureFolders());
            QVERIFY(b.paths().ensureFolders());

            // A store's file, saved through one set: in its documents only.
            a.likedFonts().add(likedFont());
            QTRY_VERIFY(QFile::exists(a.paths().documentPath(QStringLiteral("hzfont_list.dat"))));
            QVERIFY(!QFile::exists(b.paths().documentPath(QStringLiteral("hzfont_list.dat"))));
            // A font archive in one documents folder: present there only.
            const auto archive = font_files::archivePath(a.paths(), font);
            QVERIFY(archive);
            QFile file(*archive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(a.fontProvider().isPresent(font));
            QVERIFY(!b.fontProvider().isPresent(font));
            QVERIFY(!QFile::exists(b.paths().documentPath(QStringLiteral("pacifico.zip"))));
            QVERIFY(!QFile::exists(*font_files::extractionFolder(b.paths(), font)));

            const QString shippedServer = b.settings().shippedValue(server);
            const QString shippedStore = b.settings().shippedValue(store);
            QVERIFY(!shippedServer.isEmpty());
            QVERIFY(!shippedStore.isEmpty());
            // The user's value, kept in the first home only.
            QVERIFY(a.settings().setUserValue(store, QStringLiteral("https://a.example.org/store")));
            QCOMPARE(a.settings().value(store), QStringLiteral("https://a.example.org/store"));
            QCOMPARE(b.settings().value(store), shippedStore);
            QVERIFY(!QFile::exists(homeB.path() + QStringLiteral("/settings.ini")));
            // An override wins over the user's value, in its own set only.
            QVERIFY(a.settings().setUserValue(server, QStringLiteral("http://127.0.0.1:1/kept/")));
            a.settings().setOverride(server, QStringLiteral("http://127.0.0.1:2/given/"));
            QCOMPARE(a.settings().value(server), QStringLiteral("http://127.0.0.1:2/given/"));
            QCOMPARE(b.settings().value(server), shippedServer);
            QCOMPARE(font_files::downloadUrl(a.settings(), font)->toString(),
                     QStringLiteral("http://127.0.0.1:2/given/en/pacifico.zip"));
            QCOMPARE(font_files::downloadUrl(b.settings(), font)->toString(),
                     shippedServer + QStringLiteral("en/pacifico.zip"));
        }
        AppServices again{AppPaths(homeA.path())};
        QCOMPARE(again.settings().value(store), QStringLiteral("https://a.example.org/store"));
        QCOMPARE(again.settings().value(server), QStringLiteral("http://127.0.0.1:1/kept/"));
        QCOMPARE(
            QSettings(homeA.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat).value(server),
            QStringLiteral("http://127.0.0.1:1/kept/"));
        QVERIFY(again.fontProvider().isPresent(font));
    }

    // Without a home of its own an AppPaths is COPYBOOK_HOME's (the test's
    // home here), made absolute; a given one wins.
    void homeComesFromTheArgumentThenTheEnvironment() {
        const QString environment = qEnvironmentVariable("COPYBOOK_HOME");
        QVERIFY(!environment.isEmpty());
        QCOMPARE(AppPaths().home(), QDir(environment).absolutePath());
        QTemporaryDir given;
        QCOMPARE(AppPaths(given.path()).home(), QDir(given.path()).absolutePath());
        QCOMPARE(AppPaths(QStringLiteral("relative/home")).home(),
                 QDir::current().absoluteFilePath(QStringLiteral("relative/home")));
        QCOMPARE(AppPaths(given.path()).tmp(), QDir(given.path()).absolutePath() + QStringLiteral("/tmp"));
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
