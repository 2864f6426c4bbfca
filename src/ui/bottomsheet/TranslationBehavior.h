#pragma once

namespace copybook::ui {

// How a limit target moves the sheet once the finger has passed its bound.
struct TranslationBehavior {
    enum class Kind { rubberBand, linear, stop };
    Kind kind = Kind::linear;
    double radius = 0;  // rubberBand only: how far the sheet can stretch

    static TranslationBehavior rubberBand(double radius) { return {Kind::rubberBand, radius}; }
    static TranslationBehavior linear() { return {Kind::linear, 0}; }
    static TranslationBehavior stop() { return {Kind::stop, 0}; }
};

}  // namespace copybook::ui
