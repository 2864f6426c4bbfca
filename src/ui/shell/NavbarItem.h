#pragma once

#include <QCoreApplication>
#include <QString>

namespace copybook::ui {

// One button of a screen's own bar: a text, or one of the icons.
struct NavbarItem {
    enum class Kind { text, back, like, search, draft, printer, undo, redo };
    Kind kind = Kind::text;
    QString title;  // the text of a `text` item
    // What a screen tells its text items apart by: the message id of the
    // app's own items, never their translated title.
    QString key;

    static NavbarItem text(const QString& title) { return {Kind::text, title, title}; }
    // A text item titled with the translation of `key`.
    static NavbarItem forKey(const char* key) { return {Kind::text, qtTrId(key), QString::fromLatin1(key)}; }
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

    friend bool operator==(const NavbarItem& a, const NavbarItem& b) {
        return a.kind == b.kind && a.key == b.key;
    }
    bool is(const char* itemKey) const { return kind == Kind::text && key == QLatin1String(itemKey); }
};

}  // namespace copybook::ui
