#pragma once

#include <string>
#include <vector>

#include "platform/data/Sprite.h"

namespace kav {

// Places rectangles on square pages in rows, left to right and top to bottom, starting a new page when one is
// full. Rectangles keep a gap of two pixels so that filtering never bleeds one region into the next.
class AtlasPacker {
public:
    struct Place {
        int page = 0;
        Sprite::PixelRect bounds;
    };

    explicit AtlasPacker(int pageSide) : side_(pageSide) {}

    // Every side must fit on a page.
    Place place(int width, int height);
    int pageCount() const { return page_ + 1; }
    int side() const { return side_; }

private:
    int side_;
    int page_ = 0, x_ = 0, y_ = 0, rowHeight_ = 0;
};

}  // namespace kav
