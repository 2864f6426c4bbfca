/*
 * Builds the bar as a fixed-height row of two flat buttons on the base colour, and passes their
 * clicks straight on as the bar's two request signals.
 */
#include "ui/editor/KeyboardToolBar.h"

#include "ui/shell/Style.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace copybook::ui {

namespace {
// Gives both bar buttons the same look: flat, borderless, black 16 px text with 4 px side padding
// and a pointing cursor.
QPushButton* barButton(const QString& title, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton { color: black; border: none; padding: 0 4px; }"));
    return button;
}
}  // namespace

KeyboardToolBar::KeyboardToolBar(QWidget* parent)
    : QWidget(parent),
      m_library(barButton(qtTrId("select_from_lib"), this)),
      m_clear(barButton(qtTrId("clear"), this)) {
    setFixedHeight(kHeight);
    // Autofill paints the palette's Window colour, set to style::base just below; without it the
    // bar would show whatever lies behind it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, style::base);
    setPalette(p);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    row->addWidget(m_library);
    row->addSpacing(20);
    row->addWidget(m_clear);
    // The stretch keeps both buttons packed at the left edge.
    row->addStretch(1);
    connect(m_library, &QPushButton::clicked, this, &KeyboardToolBar::libraryRequested);
    connect(m_clear, &QPushButton::clicked, this, &KeyboardToolBar::clearRequested);
}

}  // namespace copybook::ui
