/*
 * Shows a long row or column of equal cells by reusing a pool of nodes for those in view.
 * reloadData() reads the count, sizes the content and binds the first cells; after that, each move
 * by drag, glide, jump or snap ends in layoutCells(), which frees cells that left the view and
 * binds those that entered. After a drag, afterFrame() may start a snap that eases the list to a
 * cell. noteScrolling() reports when all this motion starts and ends.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/sched/Guarded.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

RecyclingList::RecyclingList(Node& content, Axis axis)
    : InertialScrollView(content, axis == Axis::Horizontal, axis == Axis::Vertical), axis_(axis) {}

// Canvas units per layout unit along the list. Scroll offsets are in canvas units while padding
// and cellSize are in layout units, so at scale 2 a cell of 100 spans 200 of offset.
float RecyclingList::unit() const { return along(content().placement().scale); }

void RecyclingList::setOffset(float canvasOffset) {
    Vec2 offset = scrollOffset();
    (horizontalAxis() ? offset.x : offset.y) = canvasOffset;
    setScrollOffset(offset);
}

void RecyclingList::sizeContent() {
    RectLayout& rect = content().rect;
    // Stretched across the list, as long as the cells along it; the position is where it has scrolled to.
    rect.anchorMin = {0, 0};
    rect.anchorMax = horizontalAxis() ? Vec2{0, 1} : Vec2{1, 0};
    rect.pivot = {0, 0};
    // Padding counts at both ends: 5 cells of 100 with padding 10 make 520.
    rect.sizeDelta = onAxis(2 * padding + static_cast<float>(count_) * cellSize);
}

void RecyclingList::reloadData(float position) {
    count_ = cellCount ? std::max(0, cellCount()) : 0;
    snap_.reset();
    snapDue_ = false;
    velocity = {};
    // Every cell goes back to the pool, so that layoutCells() binds each visible index anew, even
    // one that was showing before.
    for (const Cell& cell : cells_) {
        cell.node->setActive(false);
        cell.node->name = "Spare";
        spare_.push_back(cell.node);
    }
    cells_.clear();
    // Must come before setPosition(), since a normalized position depends on the content's length.
    sizeContent();
    setPosition(position);
}

void RecyclingList::jumpToDataIndex(int dataIndex, float offset) {
    snap_.reset();
    snapDue_ = false;
    velocity = {};
    // Subtracting the offset, in canvas units, puts the cell that far past the start of the view.
    setOffset((padding + static_cast<float>(dataIndex) * cellSize) * unit() - offset);
}

float RecyclingList::position() const { return along(normalizedPosition()); }

void RecyclingList::setPosition(float position) {
    Vec2 normalized = normalizedPosition();
    (horizontalAxis() ? normalized.x : normalized.y) = position;
    setNormalizedPosition(normalized);
    layoutCells();
}

void RecyclingList::forEachCell(const std::function<void(Node& cell, int dataIndex)>& visit) const {
    // A copy: a visit may bind a cell again, which may move cells around.
    const std::vector<Cell> cells = cells_;
    for (const Cell& cell : cells) visit(*cell.node, cell.dataIndex);
}

void RecyclingList::moved() { layoutCells(); }

void RecyclingList::layoutCells() {
    const float scale = unit();
    if (count_ == 0 || cellSize <= 0 || scale <= 0) return;
    const float start = offset() / scale - padding;
    const float length = along(node().canvasRect().size()) / scale;
    // With cells of 100, a start of 250 and a length of 300 show cells 2 to 5. A cell that only
    // touches the far edge is left out: a start of 200 ends at cell 4.
    const int first = std::clamp(static_cast<int>(std::floor(start / cellSize)), 0, count_ - 1);
    const int last = std::clamp(static_cast<int>(std::ceil((start + length) / cellSize)) - 1, first, count_ - 1);
    // Runs before new cells are taken, so nodes that leave the view can serve again in the same
    // pass.
    std::erase_if(cells_, [&](const Cell& cell) {
        if (cell.dataIndex >= first && cell.dataIndex <= last) return false;
        cell.node->setActive(false);
        cell.node->name = "Spare";
        spare_.push_back(cell.node);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        // A cell already showing this index is kept as it is, and cellView is not called again for
        // it.
        if (std::ranges::any_of(cells_, [&](const Cell& cell) { return cell.dataIndex == index; })) continue;
        Cell cell = takeCell();
        cell.dataIndex = index;
        place(*cell.node, index);
        cell.node->setActive(true);
        // Listed before cellView runs, so the callback already finds it through forEachCell().
        cells_.push_back(cell);
        if (cellView) runGuarded("cell view", [&] { cellView(*cell.node, index); });
    }
}

RecyclingList::Cell RecyclingList::takeCell() {
    if (!spare_.empty()) {
        Node* node = spare_.back();
        spare_.pop_back();
        return {node, -1};
    }
    Node& node = content().addChild("Cell");
    // Runs once for each new node, not on reuse. Whatever depends on the data index belongs in
    // cellView.
    if (buildCell) runGuarded("build cell", [&] { buildCell(node); });
    return {&node, -1};
}

void RecyclingList::place(Node& cell, int dataIndex) const {
    RectLayout& rect = cell.rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = horizontalAxis() ? Vec2{0, 1} : Vec2{1, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = onAxis(cellSize);
    rect.position = onAxis(padding + static_cast<float>(dataIndex) * cellSize);
}

// Tracks whether a drag really moved the list, on top of the base class's scrolling. The offset is
// read before the event so that the two can be compared.
void RecyclingList::onPointer(const PointerEvent& event) {
    const float before = offset();
    switch (event.phase) {
        case PointerPhase::BeginDrag:
            snap_.reset();
            snapDue_ = false;
            movedByDrag_ = false;
            InertialScrollView::onPointer(event);
            break;
        case PointerPhase::Drag:
            InertialScrollView::onPointer(event);
            // Once set it stays set for the drag, so dragging away and back still counts as a
            // move.
            movedByDrag_ = movedByDrag_ || offset() != before;
            break;
        case PointerPhase::EndDrag:
            InertialScrollView::onPointer(event);
            // A drag along the other axis, passed on by a cell, leaves the list where it rests.
            snapDue_ = snapping && movedByDrag_;
            break;
        default: InertialScrollView::onPointer(event); break;
    }
    noteScrolling();
}

void RecyclingList::afterFrame() {
    if (snap_) {
        // deltaTime() drives the snap, and the velocity was cleared when it started, so no glide
        // works against it.
        stepSnap(node().scene().scheduler().deltaTime());
    } else if (snapDue_ && !dragging() && std::abs(along(velocity)) < snapVelocityThreshold) {
        snapDue_ = false;
        velocity = {};
        startSnap();
    }
    // Also follows moves made through the plain scroll view's calls.
    layoutCells();
    noteScrolling();
}

void RecyclingList::startSnap() {
    const float scale = unit();
    if (count_ == 0 || cellSize <= 0 || scale <= 0) return;
    const auto nearest = [&](float canvasOffset) {
        return std::clamp(static_cast<int>(std::lround((canvasOffset / scale - padding) / cellSize)), 0, count_ - 1);
    };
    const float travel = std::max(0.0f, along(content().canvasRect().size()) - along(node().canvasRect().size()));
    // The target cannot pass the end of the content: with 10 cells of 100, no padding and a view
    // of 350, an offset of 650 rounds to cell 7 at 700, but the list stops at 650.
    const float to = std::clamp((padding + static_cast<float>(nearest(offset())) * cellSize) * scale, 0.0f, travel);
    snap_ = Snap{offset(), to, 0.0, nearest(to)};
}

void RecyclingList::stepSnap(double seconds) {
    snap_->elapsed += seconds;
    // A duration of zero finishes on the first step and avoids the division.
    const double t = snapDuration > 0 ? std::min(1.0, snap_->elapsed / snapDuration) : 1.0;
    // Halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
    const float eased = static_cast<float>(1 - std::pow(1 - t, 3));  // fast first, settling gently
    setOffset(snap_->from + (snap_->to - snap_->from) * eased);
    if (t < 1) return;
    // Copied out because the snap is cleared before the callbacks, which may then start another
    // jump or reload.
    const int dataIndex = snap_->dataIndex;
    snap_.reset();
    noteScrolling();
    if (onSnapped) runGuarded("snapped", [&] { onSnapped(dataIndex); });
}

void RecyclingList::noteScrolling() {
    // A snap that is due counts as scrolling, so the wait between release and snap is not reported
    // as a stop.
    const bool now = dragging() || velocity != Vec2{} || snapDue_ || snap_.has_value();
    if (now == scrolling_) return;
    // Stored before the callback, so a nested call in the same state does not report it twice.
    scrolling_ = now;
    if (onScrollingChanged) runGuarded("scrolling changed", [&] { onScrollingChanged(now); });
}

}  // namespace kav
