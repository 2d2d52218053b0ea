#include "lab/views/waves_plot.h"

#include <algorithm>
#include <utility>

#include "lab/views/view_colors.h"

namespace lab {

WavesPlot::WavesPlot(RECT inside)
    : m_inside(inside),
      m_nColumns(inside.right - inside.left),
      m_nRows(inside.bottom - inside.top),
      m_under(static_cast<std::size_t>(m_nColumns) * static_cast<std::size_t>(m_nRows),
              kPaperColor) {}

WavesPlot::Run WavesPlot::RunAt(const std::vector<int>& rows, const std::vector<bool>& lit,
                                std::size_t i) {
    const int nRow = rows[i];
    Run run{nRow, nRow};
    for (const std::size_t n : {i - 1, i + 1}) {
        // (i - 1 wraps round to beyond the end for the first column.)
        if (n >= rows.size() || (!lit.empty() && !lit[n])) {
            continue;
        }
        const int nOther = rows[n];
        if (nOther > nRow) {
            run.nBottom = std::max(run.nBottom, (nRow + nOther) / 2);
        } else if (nOther < nRow) {
            run.nTop = std::min(run.nTop, (nOther + nRow) / 2 + 1);
        }
    }
    return run;
}

void WavesPlot::SetStill(int nAxisRow, COLORREF crAxis, const std::vector<StillTrace>& traces,
                         const std::vector<Box>& boxes) {
    std::fill(m_under.begin(), m_under.end(), kPaperColor);
    const auto set = [this](int nColumn, int y, COLORREF c) {
        if (nColumn >= 0 && nColumn < m_nColumns && y >= m_inside.top && y < m_inside.bottom) {
            m_under[static_cast<std::size_t>(nColumn) * static_cast<std::size_t>(m_nRows) +
                    static_cast<std::size_t>(y - m_inside.top)] = c;
        }
    };
    for (int c = 0; c < m_nColumns; ++c) {
        set(c, nAxisRow, crAxis);
    }
    for (const StillTrace& trace : traces) {
        for (std::size_t i = 0; i < trace.rows.size(); ++i) {
            if (trace.lit[i]) {
                const Run run = RunAt(trace.rows, trace.lit, i);
                for (int y = run.nTop; y <= run.nBottom; ++y) {
                    set(static_cast<int>(i), y, trace.color);
                }
            }
        }
    }
    for (const Box& box : boxes) {
        for (int x = box.box.left; x < box.box.right; ++x) {
            for (int y = box.box.top; y < box.box.bottom; ++y) {
                set(x - m_inside.left, y, box.color);
            }
        }
    }
    m_bDrawn = false;
}

void WavesPlot::SetFrame(Frame frame) {
    m_frame = std::move(frame);
    m_nCurrent = 1 - m_nOnScreen;
    std::vector<Runs>& runs = m_runs[m_nCurrent];
    runs.resize(static_cast<std::size_t>(m_nColumns));
    for (std::size_t t = 0; t < kMovingTraces; ++t) {
        // RunAt's rule for a trace lit in every column, in one pass.
        const std::vector<int>& rows = m_frame.rows[t];
        for (std::size_t c = 0; c < runs.size(); ++c) {
            const int nRow = rows[c];
            Run run{nRow, nRow};
            for (const std::size_t n : {c - 1, c + 1}) {
                if (n < rows.size()) {  // c - 1 wraps past the end for the first
                    const int nOther = rows[n];
                    run.nBottom =
                        nOther > nRow ? std::max(run.nBottom, (nRow + nOther) / 2) : run.nBottom;
                    run.nTop =
                        nOther < nRow ? std::min(run.nTop, (nOther + nRow) / 2 + 1) : run.nTop;
                }
            }
            runs[c][t] = run;
        }
    }
}

COLORREF WavesPlot::ColorAt(const Frame& frame, const std::vector<Runs>& frameRuns, int nColumn,
                            int y) const {
    const Runs& runs = frameRuns[static_cast<std::size_t>(nColumn)];
    for (std::size_t t = runs.size(); t-- > 0;) {
        if (y >= runs[t].nTop && y <= runs[t].nBottom) {
            return frame.colors[t];
        }
    }
    if (nColumn == frame.nCursorColumn) {
        return frame.cursorColor;
    }
    return m_under[static_cast<std::size_t>(nColumn) * static_cast<std::size_t>(m_nRows) +
                   static_cast<std::size_t>(y - m_inside.top)];
}

void WavesPlot::DrawColumn(CDC& dc, POINT origin, int nColumn, Pixels pixels) const {
    const int x = origin.x + m_inside.left + nColumn;
    const auto write = [&](int y) {
        const COLORREF c = ColorAt(m_frame, m_runs[m_nCurrent], nColumn, y);
        if (pixels != Pixels::NotPaper || c != kPaperColor) {
            dc.SetPixel(x, origin.y + y, c);
        }
    };
    if (pixels != Pixels::OfTraces) {
        for (int y = m_inside.top; y < m_inside.bottom; ++y) {
            write(y);
        }
        return;
    }
    // Where either frame's traces lie, each pixel once: elsewhere the column
    // keeps its colours.
    const Runs& now = m_runs[m_nCurrent][static_cast<std::size_t>(nColumn)];
    const Runs& before = m_runs[m_nOnScreen][static_cast<std::size_t>(nColumn)];
    bool bSame = true;
    for (std::size_t t = 0; t < kMovingTraces; ++t) {
        bSame = bSame && now[t].nTop == before[t].nTop && now[t].nBottom == before[t].nBottom;
    }
    if (bSame) {
        return;
    }
    std::array<Run, 2 * kMovingTraces> all{};
    std::copy(now.begin(), now.end(), all.begin());
    std::copy(before.begin(), before.end(), all.begin() + kMovingTraces);
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.nTop < b.nTop; });
    int nNext = m_inside.top;  // rows above this one are written already
    for (const Run& run : all) {
        for (int y = std::max({run.nTop, nNext, static_cast<int>(m_inside.top)});
             y <= std::min(run.nBottom, static_cast<int>(m_inside.bottom) - 1); ++y) {
            write(y);
        }
        nNext = std::max(nNext, run.nBottom + 1);
    }
}

void WavesPlot::Draw(CDC& dc, POINT origin) {
    if (m_runs[m_nCurrent].size() != static_cast<std::size_t>(m_nColumns)) {
        return;  // no frame yet
    }
    for (int c = 0; c < m_nColumns; ++c) {
        DrawColumn(dc, origin, c, Pixels::NotPaper);
    }
    m_nOnScreen = m_nCurrent;
    m_nDrawnCursor = m_frame.nCursorColumn;
    m_bDrawn = true;
}

void WavesPlot::Update(CDC& dc, POINT origin) {
    if (m_runs[m_nCurrent].size() != static_cast<std::size_t>(m_nColumns)) {
        return;  // no frame yet
    }
    if (!m_bDrawn) {
        for (int c = 0; c < m_nColumns; ++c) {
            DrawColumn(dc, origin, c, Pixels::All);
        }
        m_nOnScreen = m_nCurrent;
        m_nDrawnCursor = m_frame.nCursorColumn;
        m_bDrawn = true;
        return;
    }
    const bool bCursorMoved = m_nDrawnCursor != m_frame.nCursorColumn;
    for (int c = 0; c < m_nColumns; ++c) {
        const bool bCursorHere =
            bCursorMoved && (c == m_nDrawnCursor || c == m_frame.nCursorColumn);
        DrawColumn(dc, origin, c, bCursorHere ? Pixels::All : Pixels::OfTraces);
    }
    m_nOnScreen = m_nCurrent;
    m_nDrawnCursor = m_frame.nCursorColumn;
}

}  // namespace lab
