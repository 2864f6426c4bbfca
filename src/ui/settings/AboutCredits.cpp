#include "ui/settings/AboutCredits.h"

#include <QFile>
#include <QtGlobal>

namespace copybook::ui {

QList<AboutCredit> aboutCredits() {
    // Kept in step with resources/CMakeLists.txt (what is compiled in) and
    // the libraries the core, the fetch library and the screens link.
    return {
        //: About page: what the bundled handwriting face is for
        {QStringLiteral("Playwrite GB S"), QT_TRID_NOOP("about_role_handwriting_face"),
         QStringLiteral("SIL Open Font License 1.1"), QStringLiteral(":/fonts/OFL.txt")},
        //: About page: what the bundled sans face is for
        {QStringLiteral("Noto Sans"), QT_TRID_NOOP("about_role_footer_face"),
         QStringLiteral("SIL Open Font License 1.1"), QStringLiteral(":/fonts/FooterSans-OFL.txt")},
        //: About page: what the icon set is for
        {QStringLiteral("Tabler Icons"), QT_TRID_NOOP("about_role_icons"), QStringLiteral("MIT"),
         QStringLiteral(":/icons/LICENSE")},
        //: About page: what Qt is for
        {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
         QT_TRID_NOOP("about_role_qt"),
         QStringLiteral("GNU LGPL 3.0"),
         {}},
        //: About page: what ICU is for
        {QStringLiteral("ICU"), QT_TRID_NOOP("about_role_icu"), QStringLiteral("Unicode License"), {}},
        //: About page: what libzip is for
        {QStringLiteral("libzip"), QT_TRID_NOOP("about_role_libzip"), QStringLiteral("BSD 3-Clause"), {}},
        //: About page: what libqrencode is for
        {QStringLiteral("libqrencode"),
         QT_TRID_NOOP("about_role_qrencode"),
         QStringLiteral("GNU LGPL 2.1 or later"),
         {}},
        //: About page: what libpng and zlib are for
        {QStringLiteral("libpng, zlib"),
         QT_TRID_NOOP("about_role_png"),
         QStringLiteral("libpng License, zlib License"),
         {}},
        //: About page: what FreeType is for
        {QStringLiteral("FreeType"),
         QT_TRID_NOOP("about_role_freetype"),
         QStringLiteral("FreeType License"),
         {}},
    };
}

QString aboutHtml(const QString& version) {
    QString html;
    html += QStringLiteral("<h2>%1</h2>").arg(qtTrId("app_name").toHtmlEscaped());
    //: About page: the version line; %1 is the version number
    html += QStringLiteral("<p>%1</p>").arg(qtTrId("about_version").arg(version).toHtmlEscaped());
    //: About page: heading of the list of bundled fonts and libraries
    html +=
        QStringLiteral("<h3>%1</h3><table cellpadding=\"4\">").arg(qtTrId("about_credits").toHtmlEscaped());
    for (const AboutCredit& c : aboutCredits())
        html +=
            QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                .arg(c.name.toHtmlEscaped(), qtTrId(c.roleKey).toHtmlEscaped(), c.licence.toHtmlEscaped());
    html += QStringLiteral("</table>");
    //: About page: where the licences of the system's libraries are
    html += QStringLiteral("<p>%1</p>").arg(qtTrId("about_system_licences").toHtmlEscaped());
    for (const AboutCredit& c : aboutCredits()) {
        if (c.licenceFile.isEmpty()) continue;
        QFile file(c.licenceFile);
        if (!file.open(QIODevice::ReadOnly)) continue;
        //: About page: heading over a licence's full text; %1 names what it covers
        html += QStringLiteral("<h3>%1</h3><pre style=\"white-space: pre-wrap;\">%2</pre>")
                    .arg(qtTrId("about_licence_of").arg(c.name).toHtmlEscaped(),
                         QString::fromUtf8(file.readAll()).toHtmlEscaped());
    }
    return html;
}

}  // namespace copybook::ui
