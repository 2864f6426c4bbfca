/*
 * Tests for Preferences, which should write INI files that QSettings reads back with the same keys
 * and values, read files that QSettings wrote, set aside and report an unreadable file through
 * FileProblems, and save changes without an explicit sync. Each test works in its own
 * QTemporaryDir. Preferences objects live in inner blocks so they are destroyed, and finish
 * writing, before QSettings or a second Preferences opens the same path.
 */
#include "TestMain.h"
#include "core/platform/Preferences.h"
#include "core/util/FileProblems.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSize>

using namespace copybook;

// Registering QVariant lets QTest hold it as a data column.
Q_DECLARE_METATYPE(QVariant)

class PreferencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the preferences write, Qt's settings class reads back as the
    // same key and value (the files from earlier versions were its own).
    void filesReadByTheSettingsClass_data() {
        // The rows cover key characters that INI treats specially, such as sections, separators
        // and punctuation. They also cover values that QSettings encodes in its own way: sizes,
        // lists, byte arrays, strings starting with @, and control characters followed by hex
        // digits.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("flag") << "LikeWarmTipKey" << QVariant(true);
        QTest::newRow("offset") << "fontOffsetX_Pacifico" << QVariant(-3.25);
        QTest::newRow("integer in a section") << "window/tab" << QVariant(2);
        QTest::newRow("size") << "window/size" << QVariant(QSize(1280, 800));
        QTest::newRow("font name with spaces and CJK") << "fontOffsetY_Ma Shan 正 楷" << QVariant(0.5);
        QTest::newRow("key with = ; # and [ ]") << "odd=key;#[x]" << QVariant(QStringLiteral("v"));
        QTest::newRow("two separators") << "a/b/c" << QVariant(QStringLiteral("deep"));
        QTest::newRow("section General") << "General/x" << QVariant(QStringLiteral("g"));
        QTest::newRow("text with quotes, commas, backslashes")
            << "t" << QVariant(QStringLiteral(R"(say "hi", then \n; go\)"));
        QTest::newRow("text with spaces at the ends") << "t" << QVariant(QStringLiteral("  padded  "));
        QTest::newRow("text with controls before hex digits") << "t"
                                                              << QVariant(QStringLiteral("a\x01"
                                                                                         "b\x1f"
                                                                                         "1f\nline\ttab\r"));
        QTest::newRow("text with @") << "t" << QVariant(QStringLiteral("@Size(1 2)"));
        QTest::newRow("empty text") << "t" << QVariant(QString());
        QTest::newRow("non-Latin text") << "t" << QVariant(QStringLiteral("田字格 ✍ 😀"));
        QTest::newRow("list") << "t" << QVariant(QStringList{"a,b", "c"});
        QTest::newRow("bytes") << "t" << QVariant(QByteArray("\x00\x01\xff\x80 x", 6));
    }
    void filesReadByTheSettingsClass() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/preferences.ini");
        {
            Preferences prefs(path);
            prefs.setValue(key, value);
            // A second key makes the file hold exactly two entries, so the allKeys count shows
            // that the tested key was not split, merged or duplicated.
            prefs.setValue(QStringLiteral("other"), 1);
            QVERIFY(prefs.sync());
        }
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.allKeys().size(), 2);
        const QVariant read = settings.value(key);
        // Strings, lists, sizes and byte arrays must come back with their type. QSettings reads
        // bools and numbers from INI as text, so for those only the string forms are compared.
        if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList ||
            value.typeId() == QMetaType::QSize || value.typeId() == QMetaType::QByteArray)
            QCOMPARE(read, value);
        else
            QCOMPARE(read.toString(), value.toString());
        // And the preferences read it back the same.
        Preferences again(path);
        // A reopened Preferences must return exactly what QSettings read, type included.
        QCOMPARE(again.value(key).toString(), read.toString());
        QCOMPARE(again.value(key), read);
    }

    // A file that cannot be what was written is set aside and reported,
    // never rewritten with what could be made of it.
    void damagedFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16);
        QTest::newRow("not UTF-8") << QByteArray("[General]\nk=\xff\xfe\xfd\n");
        QTest::newRow("not INI") << QByteArray("[General\nk=v\n");
    }
    // Each row is content that cannot be valid INI text. The constructor must set the file aside
    // once and report the original path. The copy it keeps is named after that path with a
    // .corrupt- suffix and holds the same bytes, and the value set afterwards goes to a new file
    // at the original path.
    void damagedFileIsSetAside() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/preferences.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        FileProblems problems;
        {
            Preferences prefs(path, &problems);
            QCOMPARE(problems.setAsideSoFar().size(), 1);
            QCOMPARE(problems.setAsideSoFar().first().path, path);
            prefs.setValue(QStringLiteral("k"), 1);
        }
        const QString keptAs = problems.setAsideSoFar().first().keptAs;
        QVERIFY(keptAs.startsWith(path + QStringLiteral(".corrupt-")));
        QFile kept(keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(Preferences(path).value(QStringLiteral("k")).toInt(), 1);
    }

    // A good file, with what the settings class writes, is read as it is
    // and not set aside.
    void settingsClassFileIsRead() {
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/preferences.ini");
        {
            // QSettings writes its file when it is destroyed at the end of the block, before
            // Preferences opens it.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("window/size"), QSize(900, 700));
            settings.setValue(QStringLiteral("fontOffsetX_Ma Shan 正"), 1.5);
            settings.setValue(QStringLiteral("finger"), true);
        }
        FileProblems problems;
        Preferences prefs(path, &problems);
        QVERIFY(problems.setAsideSoFar().isEmpty());
        QCOMPARE(prefs.value(QStringLiteral("window/size")).toSize(), QSize(900, 700));
        QCOMPARE(prefs.value(QStringLiteral("fontOffsetX_Ma Shan 正")).toDouble(), 1.5);
        QVERIFY(prefs.value(QStringLiteral("finger")).toBool());
    }

    // Changes made together are written soon after, without a sync.
    void changesAreWrittenByThemselves() {
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/preferences.ini");
        Preferences prefs(path);
        prefs.setValue(QStringLiteral("a"), 1);
        prefs.setValue(QStringLiteral("b"), 2);
        // QTRY_VERIFY keeps the event loop running and retries until the file appears or the
        // timeout expires, so a write made later, with no sync call, still passes.
        QTRY_VERIFY(QFileInfo::exists(path));
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("b")).toInt(), 2);
    }
};

COPYBOOK_TEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
