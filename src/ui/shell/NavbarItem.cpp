#include "shell/NavbarItem.h"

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
            break;
    }
    return {};
}

}  // namespace copybook::ui
