#include "moneygames/PriceBand.h"

#include <cmath>

#include "platform/media/Chart.h"
#include "platform/ui/Node.h"

namespace kav {

void placePriceBand(const Chart& chart, Node& band, double endX, double price, float thickness) {
    const double width = chart.horizontalViewSize();
    // The band's height in chart units is what `thickness` canvas units span at its corner.
    const Vec2 corner = chart.toWorld({endX - width, price});
    const double height = std::abs(price - chart.toChart({corner.x, corner.y - thickness}).y);
    const auto shown = chart.trim({endX - width, price - height / 2, width, height});
    band.setActive(shown.has_value());
    if (shown) chart.placeOver(band, *shown);
}

}  // namespace kav
