#pragma once

#include "core/ink/Drawing.h"

#include <QList>
#include <QPainterPath>
#include <QWidget>

// The peer the canvas is measured against: how a simple drawing app does it.
// Every stroke is a QPainterPath through its points, stroked with a round
// pen of the stroke's width; each tablet sample extends the current path
// and the whole widget repaints every path.
class NaiveCanvas : public QWidget {
public:
    explicit NaiveCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    void setDrawing(const copybook::Drawing& drawing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    struct Path {
        QPainterPath path;
        QColor color;
        double width = 3;
    };
    QList<Path> m_paths;
    bool m_down = false;
};
