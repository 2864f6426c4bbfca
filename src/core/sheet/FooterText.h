#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <optional>

class QPainter;
class QPaintDevice;
class QRectF;

namespace copybook {

// One line of the footer of an exported sheet, in the footer's bundled sans
// (":/fonts/FooterSans-*.ttf"), so that the footer is the same on every
// machine and needs nothing from the font database. A text with characters
// the sans lacks (the Chinese interface) is drawn in the platform's font,
// which finds a face for them.
class FooterText {
public:
    FooterText(const QString& text, double pointSize, bool bold, const QPaintDevice* device);

    // The advance of the whole text, in the device's units.
    double width() const;
    // Left-aligned, centred vertically in `rect`, in the painter's pen.
    void draw(QPainter& painter, const QRectF& rect) const;
    // Whether the bundled sans draws the text (false: the platform's font).
    bool inBundledFace() const { return m_run.has_value(); }

private:
    QString m_text;
    QFont m_platformFont;
    std::optional<QGlyphRun> m_run;
    double m_width = 0;
    double m_height = 0;
    double m_ascent = 0;
};

}  // namespace copybook
