#pragma once

#include <cstddef>
#include <vector>

#include "core/player/MiniGameRecords.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Chart;

// A stock row's small chart: a history it does not show yet is drawn in from its oldest sample, one segment at a
// time, so new data sweeps across the row; the same history again leaves it as it is.
class StockSparkline : public Behaviour {
public:
    static constexpr double kSegmentSeconds = 0.04;

    explicit StockSparkline(Chart& chart) : chart_(chart) {}

    void show(const std::vector<RealTimeStock>& history, Color line);
    void update() override;

private:
    Chart& chart_;
    std::vector<double> prices_;
    std::size_t drawn_ = 0;
};

}  // namespace kav
