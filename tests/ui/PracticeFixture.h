/*
 * Builds, in a fresh temporary directory, everything a practice screen reads through
 * ScreenServices: the core's stores, a router and alert helper bound to the device info, an event
 * log, a photo album and a heads-up display, all tied to one shown window. Tests create it on the
 * stack and hand its services to the screen under test.
 */
#pragma once

// A practice screen's world on its own temporary home: the core's stores,
// the shell's router, alerts and heads-up display over a window.
#include "core/platform/PhotoAlbum.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/AppServices.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Router.h"
#include "ui/shell/ScreenServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

struct PracticeWorld {
    QTemporaryDir home;
    // Members initialise in declaration order, so the temporary directory exists before its
    // folders are made, and the folders exist before core is built over the same path.
    bool folders = copybook::AppPaths(home.path()).ensureFolders();
    std::unique_ptr<copybook::AppServices> core =
        std::make_unique<copybook::AppServices>(copybook::AppPaths(home.path()));
    QWidget window;
    copybook::ui::DeviceInfo device;
    copybook::ui::Router router{device};
    copybook::ui::AlertHelper alerts{router, device};
    copybook::ui::EasyImpact impact;
    copybook::UsageEventLog events{home.path()};
    copybook::PhotoAlbum album{home.path() + QStringLiteral("/Pictures/Copybook"), core->preferences()};
    copybook::ui::Hud* hud = nullptr;
    copybook::ui::ScreenServices services;

    // Every services pointer refers to a member here or inside core, so they stay valid only while
    // this world lives.
    explicit PracticeWorld(QSize size = QSize(1152, 834)) {
        window.resize(size);
        device.setWindow(&window);
        router.setWindow(&window);
        hud = new copybook::ui::Hud(&window);
        services.preferences = &core->preferences();
        services.drafts = &core->drafts();
        services.drawings = &core->drawings();
        services.glyphCache = &core->glyphCache();
        services.paths = &core->paths();
        services.appSettings = &core->settings();
        services.events = &events;
        services.album = &album;
        services.device = &device;
        services.router = &router;
        services.alerts = &alerts;
        services.hud = hud;
        services.impact = &impact;
        window.show();
    }

    // Yields null both when nothing is presented and when the topmost presented controller is not
    // an alert.
    copybook::ui::AlertController* topAlert() const {
        const auto chain = router.presentedChain();
        return chain.isEmpty() ? nullptr : qobject_cast<copybook::ui::AlertController*>(chain.last());
    }
};
