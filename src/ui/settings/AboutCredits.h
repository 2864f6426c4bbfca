#pragma once

#include <QList>
#include <QString>

namespace copybook::ui {

// What the app bundles or links that is someone else's work, with its
// licence: the About page lists them and shows every licence text the app
// carries in its resources.
struct AboutCredit {
    QString name;
    // What it does in the app, as a translation id.
    const char* roleKey = "";
    QString licence;
    // The licence's full text in the resources; empty when the library is
    // the system's (its text is then installed with it).
    QString licenceFile;
};

QList<AboutCredit> aboutCredits();

// The About page's text: the version, then the credits, then each bundled
// licence text in full.
QString aboutHtml(const QString& version);

}  // namespace copybook::ui
