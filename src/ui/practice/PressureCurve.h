#pragma once

namespace copybook::ui {

// What a stroke stores from the stylus's raw pressure. Raw pressure rises
// steeply under a light hand and flattens under a firm one; the curve lifts
// light touches (so a soft stroke is not hair-thin) and eases into the full
// width, with no kink anywhere in between.
class PressureCurve {
public:
    static constexpr double kExponent = 0.7;
    // Raw pressure outside 0 to 1 is clamped first.
    static float map(double raw);
};

}  // namespace copybook::ui
