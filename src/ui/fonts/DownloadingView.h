#pragma once

#include "ui/shell/EscapeTarget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVariantAnimation>
#include <QWidget>

namespace copybook::ui {

class CircleRingView;

// The overlay that covers the whole window while a font downloads: the
// ring, the percentage, a status line, cancel, and retry after a failure.
// While it is shown the keyboard stays inside it: Tab and Shift+Tab go round
// the overlay itself (its status, for a screen reader) and its buttons, and
// focus that lands on a screen below it is taken back.
class DownloadingView : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 300;

    explicit DownloadingView(QWidget* parent, bool needBlur = false);

    QWidget* backgroundView = nullptr;
    CircleRingView* ringView = nullptr;
    QLabel* progressLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* retryButton = nullptr;
    QString title;
    QString cancelTitle;
    QString retryTitle;
    bool needBlur = false;

    double progress() const { return m_progress; }
    void setProgress(double value);
    void showWithTitle(const QString& status);
    void showFailedWithTitle(const QString& status);
    void showRetryingWithTitle(const QString& status);
    void cancelAction();
    void retryAction();
    bool isFailed() const { return !retryButton->isHidden(); }

    // "46%": 0 at or below 0, 100 above 1, else rounded.
    static QString percentText(double progress);

    bool handleEscape() override;

Q_SIGNALS:
    // Cancel was pressed (or Esc): the download is to stop.
    void cancelRequested();
    // Retry was pressed after a failure.
    void retryRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void updateAccessibleName();
    // The overlay, then its visible buttons, in Tab order.
    QList<QWidget*> focusStops();
    void takeBackFocus();

    // The stop the keyboard was at last, where taken-back focus returns.
    QPointer<QWidget> m_lastStop;
    double m_progress = 0;
    double m_opacity = 1;
    QVariantAnimation m_fade;
};

}  // namespace copybook::ui
