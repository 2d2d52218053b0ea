// The inside of the waves view's plot, drawn pixel by pixel in whole columns
// so that it knows every pixel it sets: a tick writes only the pixels whose
// colour changes, each once.
//
// A trace has a row in each of the plot's columns. In each column it lights
// its row and the rows toward each neighbouring column's row, up to halfway:
// of two rows a < b in neighbouring columns, the column of a takes a to
// floor((a + b) / 2) and the column of b the rest up to b. A trace thus runs
// without gaps, one run of pixels a column.
//
// Under the moving traces, in this order: the axis row, the still traces
// (each lit only in the columns its mask gives, joining only lit
// neighbours: a dashed line), small boxes, and the cursor's column. Over
// them the moving traces, the later over the earlier.
#pragma once

#include <array>
#include <vector>

#include "platform/framework/CDC.h"

namespace lab {

class WavesPlot {
public:
    // The plot's inside: columns left to right - 1, rows top to bottom - 1,
    // in the view's coordinates.
    explicit WavesPlot(RECT inside);

    struct StillTrace {
        std::vector<int> rows;  // one a column, left to right
        std::vector<bool> lit;  // the columns drawn
        COLORREF color;
    };
    struct Box {
        RECT box;
        COLORREF color;
    };
    static constexpr int kMovingTraces = 3;
    struct Frame {
        int nCursorColumn;  // a column of the plot's inside
        COLORREF cursorColor;
        std::array<std::vector<int>, kMovingTraces> rows;  // one a column, left to right
        std::array<COLORREF, kMovingTraces> colors;
    };

    // What stays under the moving traces; the next Update draws everything.
    void SetStill(int nAxisRow, COLORREF crAxis, const std::vector<StillTrace>& traces,
                  const std::vector<Box>& boxes);
    // Works out the new frame's runs, to draw at the next Update.
    void SetFrame(Frame frame);

    // All of the inside, onto its paper: the rest of the view's drawing has
    // just filled it.
    void Draw(CDC& dc, POINT origin);
    // The pixels that the new frame changes since the last Draw or Update.
    void Update(CDC& dc, POINT origin);

private:
    struct Run {
        int nTop;
        int nBottom;  // inclusive
    };
    using Runs = std::array<Run, kMovingTraces>;
    // A trace's run in column i; `lit` empty means every column.
    static Run RunAt(const std::vector<int>& rows, const std::vector<bool>& lit, std::size_t i);
    // The colour the frame gives a pixel of column nColumn: its topmost
    // trace's, or the cursor's, or what lies under.
    COLORREF ColorAt(const Frame& frame, const std::vector<Runs>& runs, int nColumn, int y) const;

    // Which pixels of a column to write.
    enum class Pixels { NotPaper, All, OfTraces };
    void DrawColumn(CDC& dc, POINT origin, int nColumn, Pixels pixels) const;

    RECT m_inside;
    int m_nColumns;
    int m_nRows;
    std::vector<COLORREF> m_under;  // column by column, top to bottom, without the cursor
    Frame m_frame{};
    // The runs of two frames, a column each: the current frame's and the one
    // on the screen, which may be the same. A new frame takes the other.
    std::array<std::vector<Runs>, 2> m_runs;
    std::size_t m_nCurrent = 0;
    std::size_t m_nOnScreen = 0;
    int m_nDrawnCursor = -1;  // the cursor's column on the screen
    bool m_bDrawn = false;
};

}  // namespace lab
