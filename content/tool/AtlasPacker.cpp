/*
 * Packs with a cursor that only moves right, down and on to the next page, so space left behind is
 * never reused and call order decides the layout.
 */
#include "content/tool/AtlasPacker.h"

#include <algorithm>

namespace kav {
namespace {

constexpr int kGap = 2;

}  // namespace

AtlasPacker::Place AtlasPacker::place(int width, int height) {
    if (x_ + width > side_) {
        x_ = 0;
        y_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    if (y_ + height > side_) {
        ++page_;
        x_ = y_ = rowHeight_ = 0;
    }
    const Place place{page_, {x_, y_, width, height}};
    x_ += width + kGap;
    // The tallest rectangle so far decides where the next row starts.
    rowHeight_ = std::max(rowHeight_, height);
    return place;
}

}  // namespace kav
