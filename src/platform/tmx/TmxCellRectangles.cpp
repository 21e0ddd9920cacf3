/*
 * Stacks equal runs of consecutive rows into rectangles by comparing each finished row with the
 * one before it.
 */
#include "platform/tmx/TmxCellRectangles.hpp"

#include <algorithm>

void TmxCellRectangles::startRun(int column, int row) {
    while (m_row < row)
        nextRow();
    m_runs.push_back({column, column + 1, m_row});
}

void TmxCellRectangles::finish(int rows) {
    // Goes one step past the last row: that empty row closes the runs still open, with `rows` as
    // their excluded bottom.
    while (m_row <= rows)
        nextRow();
}

void TmxCellRectangles::nextRow() {
    // Tops are inherited first, since the loop below recognises a continued run by its top as
    // well.
    for (Run& run : m_runs) {
        auto same = std::find_if(m_open.begin(), m_open.end(),
                                 [&](const Run& r) { return r.left == run.left && r.right == run.right; });
        if (same != m_open.end()) run.top = same->top;
    }
    for (const Run& run : m_open) {
        auto kept = std::find_if(m_runs.begin(), m_runs.end(), [&](const Run& r) {
            return r.left == run.left && r.right == run.right && r.top == run.top;
        });
        if (kept == m_runs.end()) rectangles.push_back({run.left, run.top, run.right, m_row});
    }
    std::swap(m_open, m_runs);
    m_runs.clear();
    ++m_row;
}
