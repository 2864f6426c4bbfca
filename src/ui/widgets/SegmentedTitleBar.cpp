/*
 * Lays out one flat button per title in a row, colours the selected one black, and paints a short
 * rounded bar under it. relayout sizes the buttons to their text and places the bar, and restyle
 * recolours them. selectIndex slides the bar from where it is drawn through a value animation and
 * emits didSelect, while setSelectedIndex jumps there silently. Each animation frame only stores
 * the rectangle and asks for a repaint that paintEvent draws.
 */
#include "ui/widgets/SegmentedTitleBar.h"

#include "ui/shell/Style.h"

#include <QKeyEvent>
#include <QPainter>

namespace copybook::ui {

namespace {
constexpr int kSpacing = 24;
}

SegmentedTitleBar::SegmentedTitleBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    m_indicator.setDuration(200);
    m_indicator.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_indicator, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_indicatorRect = v.toRectF();
        update();
    });
}

void SegmentedTitleBar::setTitles(const QStringList& titles) {
    // The old buttons are deleted before the new ones are made, so repeated calls never stack
    // rows.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_titles = titles;
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new QPushButton(titles[i], this);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(style::systemFont(15));
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { selectIndex(i); });
        b->show();
        m_buttons.append(b);
    }
    // Keeps the selection inside the new titles: with three titles and m_selected 5 it becomes 2;
    // with no titles qBound yields 0.
    m_selected = qBound(0, m_selected, int(titles.size()) - 1);
    relayout();
}

void SegmentedTitleBar::setSelectedIndex(int index) {
    if (index < 0 || index >= m_buttons.size()) return;
    m_selected = index;
    restyle();
    m_indicator.stop();
    m_indicatorRect = indicatorFor(index);
    update();
}

void SegmentedTitleBar::selectIndex(int index) {
    if (index < 0 || index >= m_buttons.size()) return;
    // Starts from the bar as drawn now, which may be mid-animation, so a quick second click
    // continues from there.
    const QRectF from = m_indicatorRect;
    m_selected = index;
    restyle();
    m_indicator.stop();
    m_indicator.setStartValue(from);
    m_indicator.setEndValue(indicatorFor(index));
    m_indicator.start();
    Q_EMIT didSelect(index);
}

void SegmentedTitleBar::setSideMargin(int margin) {
    m_margin = margin;
    relayout();
}

void SegmentedTitleBar::restyle() {
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QColor c = i == m_selected ? QColor(Qt::black) : style::unselected;
        m_buttons[i]->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; border: none; padding: 0; background: transparent; }"
                           "QPushButton:focus { text-decoration: underline; }")
                .arg(c.name()));
    }
}

QRectF SegmentedTitleBar::indicatorFor(int index) const {
    if (index < 0 || index >= m_buttons.size()) return {};
    const QRect g = m_buttons[index]->geometry();
    // The bar is at most 20 wide and centred under the button: a 60-wide button at x 14 has centre
    // 43, giving a bar from 33 to 53, 3 high, its top 5 above the widget's bottom.
    const int w = qMin(g.width(), 20);
    return QRectF(g.center().x() - w / 2.0, height() - 5, w, 3);
}

void SegmentedTitleBar::relayout() {
    int x = m_margin;
    for (QPushButton* b : m_buttons) {
        // Each button is as wide as its text plus 4 and 6 shorter than the row, leaving room for
        // the bar; the next one starts 24 further on.
        const int w = b->fontMetrics().horizontalAdvance(b->text()) + 4;
        b->setGeometry(x, 0, w, height() - 6);
        x += w + kSpacing;
    }
    restyle();
    // Geometry has changed, so the bar jumps to the selection without animating.
    m_indicatorRect = indicatorFor(m_selected);
    update();
}

void SegmentedTitleBar::paintEvent(QPaintEvent*) {
    if (m_indicatorRect.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(m_indicatorRect, 1.5, 1.5);
}

void SegmentedTitleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void SegmentedTitleBar::keyPressEvent(QKeyEvent* event) {
    // Moves past either end fail selectIndex's bounds check, so the arrows do not wrap around.
    if (event->key() == Qt::Key_Left)
        selectIndex(m_selected - 1);
    else if (event->key() == Qt::Key_Right)
        selectIndex(m_selected + 1);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace copybook::ui
