#pragma once

#include "core/model/HZFont.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/AppServices.h"
#include "ui/editor/EditorServices.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/platform/IdleInhibitor.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Router.h"
#include "ui/shell/ScreenServices.h"

#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// The sheet editor as the app shows it, for the editor's screen tests.
namespace copybook::ui::test {

// Counts how often the screen was kept awake and let sleep again.
class CountingInhibitor : public IdleInhibitor {
public:
    void inhibit(const QString&) override {
        if (!inhibited) ++inhibits;
        inhibited = true;
    }
    void release() override {
        if (inhibited) ++releases;
        inhibited = false;
    }
    bool isInhibited() const override { return inhibited; }
    bool inhibited = false;
    int inhibits = 0;
    int releases = 0;
};

// A font drawn with the bundled face under the name a test gives it, so
// each test keeps its own remembered offsets.
inline HZFont fontNamed(const QString& name) {
    HZFont font;
    font.name = name;
    font.systemName = QStringLiteral("Italic Four");
    font.type = QStringLiteral("clasic");
    return font;
}

// The editor on a navigation stack in a window of a device's size, over
// its own home.
struct EditorRig {
    QTemporaryDir folder;
    AppServices core{AppPaths(folder.path())};
    QWidget window;
    DeviceInfo device;
    Router router{device};
    AlertHelper alerts{router, device};
    EasyImpact impact;
    CountingInhibitor idle;
    UsageEventLog events{folder.path()};
    PhotoAlbum photos{folder.filePath(QStringLiteral("Pictures/Copybook")), core.preferences()};
    ScreenServices services;
    EditorServices editor;
    NavigationStack* stack = nullptr;

    explicit EditorRig(QSize size = {1194, 834}) {
        core.paths().ensureFolders();
        window.resize(size);
        device.setWindow(&window);
        router.setWindow(&window);
        services.likedTexts = &core.likedTexts();
        services.contents = &core.contentManager();
        services.glyphCache = &core.glyphCache();
        services.preferences = &core.preferences();
        services.paths = &core.paths();
        services.appSettings = &core.settings();
        services.device = &device;
        services.router = &router;
        services.alerts = &alerts;
        services.impact = &impact;
        services.hud = new Hud(&window);
        editor.documentsFolder = core.documents();
        editor.events = &events;
        editor.idle = &idle;
        editor.photos = &photos;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        stack = new NavigationStack(new BaseViewController);
        layout->addWidget(stack);
        window.show();
    }
    // The editor once its stored sheet is there; nullptr when it never came.
    FontDetailViewController* open(const HZFont& font) {
        auto* screen = new FontDetailViewController(font, services, editor);
        stack->push(screen, false);
        if (!QTest::qWaitFor([screen] { return screen->isLoaded(); }, 5000)) return nullptr;
        return screen;
    }
    // The same, with `text` on the sheet.
    FontDetailViewController* open(const QString& fontName, const QString& text) {
        FontDetailViewController* screen = open(fontNamed(fontName));
        if (screen) screen->applyFromPanel(book_action::updateContent{text});
        return screen;
    }
    AlertController* topAlert() const { return qobject_cast<AlertController*>(router.topScreen()); }
    QStringList titles() const {
        QStringList out;
        if (AlertController* alert = topAlert())
            for (const AlertAction& a : alert->actions()) out << a.title;
        return out;
    }
    bool tap(const QString& title) {
        AlertController* alert = topAlert();
        if (!alert) return false;
        for (int i = 0; i < alert->actions().size(); ++i)
            if (alert->actions()[i].title == title) {
                alert->trigger(i);
                return true;
            }
        return false;
    }
};

}  // namespace copybook::ui::test
