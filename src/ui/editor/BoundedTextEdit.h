#pragma once

#include <QTextEdit>

namespace copybook::ui {

// A plain-text editor that refuses a paste or a drop which would make its
// text longer than `maxLength` characters: nothing of it goes in, and
// `refusedTooLong` tells the screen, which says why. Typing is not counted:
// no hand types a text that long.
class BoundedTextEdit : public QTextEdit {
    Q_OBJECT
public:
    BoundedTextEdit(qsizetype maxLength, QWidget* parent = nullptr);

    qsizetype maxLength() const { return m_maxLength; }
    // Characters in the text now, without the document's closing separator.
    qsizetype length() const;

Q_SIGNALS:
    void refusedTooLong();

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    qsizetype m_maxLength;
};

}  // namespace copybook::ui
