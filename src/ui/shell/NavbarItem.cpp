/*
 * Maps each navbar item kind to its icon asset name and its spoken name. Icon kinds return fixed
 * asset names and translated labels; text items return no icon and are spoken by their own title.
 */
#include "ui/shell/NavbarItem.h"

#include <QCoreApplication>

namespace copybook::ui {

QString NavbarItem::iconName() const {
    switch (kind) {
        case Kind::back:
            return QStringLiteral("arrowleft2");
        case Kind::like:
            return QStringLiteral("nav_like");
        case Kind::search:
            return QStringLiteral("nav_search");
        case Kind::draft:
            return QStringLiteral("draft");
        case Kind::printer:
            return QStringLiteral("printer");
        case Kind::undo:
            return QStringLiteral("undo");
        case Kind::redo:
            return QStringLiteral("redo");
        case Kind::text:
            // Text items have no icon, so this falls through to the empty string.
            break;
    }
    return {};
}

QString NavbarItem::accessibleName() const {
    switch (kind) {
        case Kind::back:
            return qtTrId("back");
        case Kind::like:
            return qtTrId("like");
        case Kind::search:
            return qtTrId("search");
        case Kind::draft:
            return qtTrId("my_drafts");
        case Kind::printer: {
            // The menu-style ellipsis of the print command is not a word.
            QString name = qtTrId("print");
            while (name.endsWith(QChar(0x2026)) || name.endsWith(QLatin1Char('.'))) name.chop(1);
            // Trailing dots and ellipses are chopped repeatedly, so both "Print..." and "Print…"
            // become "Print".
            return name;
        }
        case Kind::undo:
            return qtTrId("undo");
        case Kind::redo:
            return qtTrId("redo");
        case Kind::text:
            break;
    }
    // Text items are spoken by their visible title, not their key.
    return title;
}

}  // namespace copybook::ui
