/*
 * Shows an alert or an action sheet as a dimmed overlay holding a white card with a title, a
 * message, an optional text field and one button for each action. Every addAction or addTextField
 * rebuilds the card's contents from the stored title, message and actions. placeCard then sizes
 * and positions the card, and it runs again on resize and on show. A button, Return in the field,
 * Esc, or a tap outside a sheet all end in trigger, which runs at most once: it dismisses the
 * alert through the router and then calls the chosen handler.
 */
#include "ui/shell/AlertController.h"

#include "ui/shell/Router.h"
#include "ui/shell/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace copybook::ui {

AlertController::AlertController(const QString& title, const QString& message, Style style, Router& router,
                                 bool isPad, QWidget* anchor)
    : m_title(title), m_message(message), m_style(style), m_router(router), m_isPad(isPad), m_anchor(anchor) {
    setProperty("copybook.ownsBackdrop", true);
    // The backdrop is painted by paintEvent itself in a translucent black.
    setAttribute(Qt::WA_NoSystemBackground);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("alertCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(
        QStringLiteral("#alertCard { background: white; border-radius: 14px; }"
                       "QPushButton { border: none; border-top: 1px solid #E5E5E5; padding: 12px; font-size: "
                       "17px; color: black;"
                       " background: transparent; }"
                       "QPushButton:hover { background: #F2F2F2; } QPushButton:focus { background: #ECECEC; }"
                       "QPushButton[cancel=\"true\"] { font-weight: 600; }"
                       "QPushButton[destructive=\"true\"] { color: #D70015; }"
                       "QLineEdit { border: 1px solid #D1D1D6; border-radius: 6px; padding: 6px 8px;"
                       " font-size: 15px; color: black; background: white; }"
                       "QLineEdit:focus { border-color: #8E8E93; }"));
    // Built once here, so an alert with no actions still shows its title and message.
    rebuild();
}

void AlertController::addAction(const AlertAction& action) {
    m_actions.append(action);
    // Each addition rebuilds the whole card, so the buttons keep the order in which the actions
    // were added.
    rebuild();
}

QLineEdit* AlertController::addTextField(const QString& text, const QString& placeholder) {
    // Only one field exists; a second call reuses it and just replaces its text and placeholder.
    if (!m_textField) {
        m_textField = new QLineEdit(m_card);
        connect(m_textField, &QLineEdit::returnPressed, this, [this] {
            // Return triggers the first action that is not a cancel action; with only cancel
            // actions it does nothing.
            for (int i = 0; i < m_actions.size(); ++i)
                if (m_actions[i].style != AlertAction::Style::cancel) return trigger(i);
        });
    }
    m_textField->setText(text);
    m_textField->setPlaceholderText(placeholder);
    rebuild();
    // Before the alert is shown, showEvent gives the field focus instead.
    if (isVisible()) m_textField->setFocus();
    return m_textField;
}

void AlertController::rebuild() {
    // Removing the old layout and every direct child except the field lets rebuild run any number
    // of times; the field is kept with its text and its Return connection.
    delete m_card->layout();
    for (QWidget* w : m_card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_textField) delete w;
    // m_buttons is refilled in action order, so button i always stands for m_actions[i].
    m_buttons.clear();
    auto* layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    if (!m_title.isEmpty()) {
        auto* t = new QLabel(m_title, m_card);
        t->setFont(style::systemFont(17, QFont::DemiBold));
        t->setAlignment(Qt::AlignCenter);
        t->setWordWrap(true);
        t->setContentsMargins(16, 0, 16, 4);
        layout->addWidget(t);
    }
    if (!m_message.isEmpty()) {
        auto* m = new QLabel(m_message, m_card);
        m->setFont(style::systemFont(13));
        m->setAlignment(Qt::AlignCenter);
        m->setWordWrap(true);
        m->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m->setContentsMargins(16, 0, 16, 0);
        layout->addWidget(m);
    }
    if (m_textField) {
        layout->addSpacing(12);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(m_textField);
        layout->addLayout(row);
    }
    // The gap above the buttons is dropped when the card holds nothing but buttons.
    layout->addSpacing(m_title.isEmpty() && m_message.isEmpty() && !m_textField ? 0 : 16);
    for (int i = 0; i < m_actions.size(); ++i) {
        auto* b = new QPushButton(m_actions[i].title, m_card);
        b->setProperty("cancel", m_actions[i].style == AlertAction::Style::cancel);
        b->setProperty("destructive", m_actions[i].style == AlertAction::Style::destructive);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(true);
        // The index is captured, not the action, so trigger reads the current list when clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { trigger(i); });
        layout->addWidget(b);
        m_buttons.append(b);
    }
    // Rebuilt while on screen (a field added after presenting): the new
    // parts show now, so that the card is measured with them.
    if (isVisible())
        for (QWidget* w : m_card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->show();
    placeCard();
}

void AlertController::trigger(int index) {
    // m_done makes trigger one-shot: a second click, Return or Esc before the alert is gone is
    // ignored, and so is an index out of range.
    if (m_done || index < 0 || index >= m_actions.size()) return;
    m_done = true;
    // The handler is copied before dismissing, so calling it does not read m_actions after the
    // router has dismissed the alert.
    const auto handler = m_actions[index].handler;
    m_router.dismiss(this, true);
    if (handler) handler();
}

bool AlertController::handleEscape() {
    // Esc triggers the first cancel action found.
    for (int i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].style == AlertAction::Style::cancel) {
            trigger(i);
            return true;
        }
    // No cancel button: Esc leaves the alert up, as a tap outside would.
    return true;
}

void AlertController::placeCard() {
    if (!m_card) return;
    // Only a sheet on a pad with an anchor widget is anchored; paintEvent uses the same test for
    // its lighter backdrop.
    const bool anchored = m_style == Style::sheet && m_isPad && m_anchor;
    // Example: a sheet in a 400 px wide window gets min(384, 520) = 384; in a 180 px window it
    // gets 164, raised to the 200 minimum.
    const int w = m_style == Style::alert ? 290 : (anchored ? 300 : qMin(width() - 16, 520));
    m_card->setFixedWidth(qMax(200, w));
    // Wrapped labels give their height for a width of their own choosing;
    // asked for the card's width, a long message gets all the lines it needs.
    if (QLayout* layout = m_card->layout(); layout && layout->hasHeightForWidth())
        m_card->resize(m_card->width(), layout->totalHeightForWidth(m_card->width()));
    else
        m_card->adjustSize();
    const QSize s = m_card->size();
    QPoint pos;
    if (m_style == Style::alert) {
        pos = QPoint((width() - s.width()) / 2, (height() - s.height()) / 2);
    } else if (anchored) {
        // Under the button it belongs to, kept inside the window.
        if (!parentWidget() || m_anchor->window() != window()) return;  // placed once presented
        // The anchor's top-left is mapped through the window into this overlay's coordinates.
        const QRect a(mapFrom(window(), m_anchor->mapTo(window(), QPoint(0, 0))), m_anchor->size());
        pos = QPoint(a.center().x() - s.width() / 2, a.bottom() + 8);
        pos.setX(qBound(8, pos.x(), width() - s.width() - 8));
        // A card that would run past the bottom flips above the anchor, but never higher than y 8.
        if (pos.y() + s.height() > height() - 8) pos.setY(qMax(8, a.top() - 8 - s.height()));
    } else {
        // A sheet that is not anchored is centred horizontally, 12 px above the bottom.
        pos = QPoint((width() - s.width()) / 2, height() - s.height() - 12);
    }
    m_card->move(pos);
}

void AlertController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, m_style == Style::sheet && m_isPad && m_anchor ? 40 : 100));
}

void AlertController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

void AlertController::mousePressEvent(QMouseEvent* event) {
    // A tap outside the card closes a sheet only through its cancel action; a tap on an alert's
    // backdrop is ignored.
    if (m_style == Style::sheet && !m_card->geometry().contains(event->position().toPoint())) handleEscape();
}

void AlertController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed again now that the overlay is shown at its size, which an anchored sheet needs, since
    // placeCard leaves it unmoved until then.
    placeCard();
    // Enter takes the cancel button unless another is focused: the safe way
    // out. An alert that asks for text gives its field the keyboard.
    if (!m_buttons.isEmpty()) {
        // The last button becomes the default and gets focus unless a text field takes it.
        QPushButton* preferred = m_buttons.last();
        preferred->setDefault(true);
        if (!m_textField) preferred->setFocus();
    }
    if (m_textField) {
        m_textField->setFocus();
        // Selecting all lets typing replace the prefilled text.
        m_textField->selectAll();
    }
}

}  // namespace copybook::ui
