#pragma once

#include "model/PencilDraft.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace copybook::ui {

// One draft in the list: its preview image filling the card from the top,
// and a pink band along the bottom with the title, the time and the more
// button.
class PencilDraftCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBandHeight = 50;

    PencilDraftCell(bool isPad, QWidget* parent = nullptr);

    void configure(const PencilDraft& draft);
    void setSampleImage(const QImage& image);
    const QImage& sampleImage() const { return m_image; }
    static QString timeText(const PencilDraft& draft);

    QLabel* titleLabel = nullptr;
    QLabel* timeLabel = nullptr;
    QToolButton* moreButton = nullptr;
    std::function<void(QToolButton*)> tapAction;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // The whole title and time; the labels show what fits.
    const QString& title() const { return m_title; }

private:
    void elideTexts();

    QImage m_image;
    QString m_title;
    QString m_time;
};

}  // namespace copybook::ui
