#pragma once

namespace copybook {

// The placement that stands a sheet's letters on its ruling: what the
// "fit to lines" action writes into the configuration.
struct LineFit {
    double fontSize = 0;
    double rowHeight = 0;
    double horizontalOffsetX = 0;
    double verticalOffsetY = 0;

    friend bool operator==(const LineFit&, const LineFit&) = default;
};

}  // namespace copybook
