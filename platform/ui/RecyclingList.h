#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/InertialScrollView.h"

namespace kav {

// A list of many cells of one size along one axis, of which only those in view exist: a cell that scrolls out
// is handed to the next index that scrolls in and bound again. After a drag the list glides, then snaps the
// cell nearest its leading edge to that edge.
class RecyclingList : public InertialScrollView {
public:
    enum class Axis { Horizontal, Vertical };

    // `content` is the child of this list's node that holds the cells; the list sizes it.
    explicit RecyclingList(Node& content, Axis axis = Axis::Horizontal);

    // The data source: how many cells, what a new cell holds, and what a cell shows for a data index.
    std::function<int()> cellCount;
    std::function<void(Node& cell)> buildCell;
    std::function<void(Node& cell, int dataIndex)> cellView;
    float cellSize = 100.0f;  // along the axis, in the content's units
    float padding = 0.0f;     // before the first cell and after the last

    bool snapping = true;
    float snapVelocityThreshold = 300.0f;  // the glide gives way to the snap below this speed
    double snapDuration = 0.2;
    std::function<void(int dataIndex)> onSnapped;
    // The list has started (true) or stopped (false) moving: dragged, gliding or snapping.
    std::function<void(bool scrolling)> onScrollingChanged;

    // Counts the cells again, binds every cell in view afresh and moves to `position` (0..1 along the axis).
    void reloadData(float position = 0.0f);
    // Moves so that the cell of `dataIndex` starts `offset` canvas units after the list's leading edge.
    void jumpToDataIndex(int dataIndex, float offset = 0.0f);
    // 0 at the leading end, 1 at the trailing end.
    float position() const;
    void setPosition(float position);

    int dataCount() const { return count_; }
    bool scrolling() const { return scrolling_; }
    // The cells in view with the data index each shows.
    void forEachCell(const std::function<void(Node& cell, int dataIndex)>& visit) const;

    void onPointer(const PointerEvent& event) override;

protected:
    void afterFrame() override;
    void moved() override;

private:
    struct Cell {
        Node* node = nullptr;
        int dataIndex = -1;
    };

    bool horizontalAxis() const { return axis_ == Axis::Horizontal; }
    float along(Vec2 v) const { return horizontalAxis() ? v.x : v.y; }
    Vec2 onAxis(float value) const { return horizontalAxis() ? Vec2{value, 0} : Vec2{0, value}; }
    // Canvas units per unit of the content's layout along the axis.
    float unit() const;
    float offset() const { return along(scrollOffset()); }
    void setOffset(float canvasOffset);
    void sizeContent();
    void layoutCells();
    Cell takeCell();
    void place(Node& cell, int dataIndex) const;
    void startSnap();
    void stepSnap(double seconds);
    void noteScrolling();

    Axis axis_;
    int count_ = 0;
    std::vector<Cell> cells_;
    std::vector<Node*> spare_;
    bool movedByDrag_ = false;
    bool snapDue_ = false;
    bool scrolling_ = false;
    // The snap under way: from where, to where, and how far along (seconds).
    struct Snap {
        float from = 0, to = 0;
        double elapsed = 0;
        int dataIndex = 0;
    };
    std::optional<Snap> snap_;
};

}  // namespace kav
