#pragma once

#include <QString>

namespace copybook::ui {

// One button of a screen's own bar: a text, or one of the icons.
struct NavbarItem {
    enum class Kind { text, back, like, search, draft, printer, undo, redo };
    Kind kind = Kind::text;
    QString title;  // the text of a `text` item

    static NavbarItem text(const QString& title) { return {Kind::text, title}; }
    static NavbarItem back() { return {Kind::back, {}}; }
    static NavbarItem like() { return {Kind::like, {}}; }
    static NavbarItem search() { return {Kind::search, {}}; }
    static NavbarItem draft() { return {Kind::draft, {}}; }
    static NavbarItem printer() { return {Kind::printer, {}}; }
    static NavbarItem undo() { return {Kind::undo, {}}; }
    static NavbarItem redo() { return {Kind::redo, {}}; }

    bool isIcon() const { return kind != Kind::text; }
    // The icon asset of an icon item; empty for text.
    QString iconName() const;
    // What a screen reader says for an icon item, in the interface's
    // language; the title of a text item.
    QString accessibleName() const;

    friend bool operator==(const NavbarItem&, const NavbarItem&) = default;
};

}  // namespace copybook::ui
