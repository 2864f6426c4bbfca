#pragma once

#include <QString>

namespace copybook::ui {

// The arithmetic of the ruler: which value lies under the centre marker at
// a scroll offset, where a value scrolls to, and how the tick strip is cut
// into segments. Values are 32-bit like the ruler's own fields, offsets
// whole points: the value moves one step per tick spacing.
class RulerScale {
public:
    RulerScale(float minValue, float maxValue, float step, int betweenNum, int tickSpacing, int rulerWidth);

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    float step() const { return m_step; }
    int betweenNum() const { return m_betweenNum; }
    int tickSpacing() const { return m_tickSpacing; }
    int rulerWidth() const { return m_rulerWidth; }

    // Segments of `betweenNum` ticks; a remainder of steps that does not
    // fill a segment is not on the ruler.
    int stepNum() const { return m_stepNum; }
    int headerWidth() const { return m_rulerWidth / 2; }
    int segmentWidth() const { return m_tickSpacing * m_betweenNum; }
    int contentWidth() const { return 2 * headerWidth() + m_stepNum * segmentWidth(); }
    // The offset that puts the last tick under the marker.
    int maxOffset() const { return m_stepNum * m_betweenNum * m_tickSpacing; }
    float reachableMax() const;

    // The value under the marker: whole ticks only, truncated toward zero
    // (so an offset pulled past the start still reads the first value).
    float valueAt(double offset) const;
    // Where setCurrentValue scrolls: the tick at or before the value.
    double offsetFor(float value) const;
    // Where a position counted in steps from minValue scrolls.
    double offsetForPosition(double position) const;
    // What the value box shows: one decimal, clamped to the range.
    QString displayText(float value) const;
    // Values reported to the panel stay on the ruler even while it is pulled
    // past an end: the sheet takes them as sizes.
    float clampToRuler(float value) const;

    // The first value of segment k (1 … stepNum) and its tick labels.
    float segmentStartValue(int k) const;
    static QString tickLabel(float value);

private:
    float m_minValue;
    float m_maxValue;
    float m_step;
    int m_betweenNum;
    int m_tickSpacing;
    int m_rulerWidth;
    int m_stepNum;
};

}  // namespace copybook::ui
