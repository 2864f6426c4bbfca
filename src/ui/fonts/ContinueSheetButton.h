#pragma once

#include "core/model/HZFont.h"

#include <QAbstractButton>

namespace copybook::ui {

// The font library's way back to the last sheet: the font's name and the
// start of its text on one white strip. A click, Enter or Space opens it.
class ContinueSheetButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit ContinueSheetButton(QWidget* parent = nullptr);

    void setSheet(const HZFont& font, const QString& text);
    const HZFont& font() const { return m_font; }
    QString sheetText() const { return m_text; }
    // The first line as painted: "Continue: FONT".
    QString headline() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HZFont m_font;
    QString m_text;
};

}  // namespace copybook::ui
