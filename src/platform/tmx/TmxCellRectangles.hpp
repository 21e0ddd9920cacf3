#pragma once

#include <vector>

/// Joins the filled cells of a grid into rectangles: runs along each row, stacked while the next rows
/// repeat them, so that a union has a few large pieces to merge instead of one square per cell.
/// Private to the TMX reader.
class TmxCellRectangles {
public:
    /// A rectangle of cells: columns `left` to `right` and rows `top` to `bottom`, ends excluded.
    struct Cells {
        int left, top, right, bottom;
    };

    /// A filled cell. Cells come row by row, from the top, and left to right within a row.
    void fill(int column, int row) {
        if (row == m_row && !m_runs.empty() && m_runs.back().right == column)
            ++m_runs.back().right;
        else
            startRun(column, row);
    }
    /// Ends the grid, which has `rows` rows; then `rectangles` holds them all.
    void finish(int rows);

    /// In the order in which they end.
    std::vector<Cells> rectangles;

private:
    struct Run {
        int left, right, top;
    };

    void startRun(int column, int row);
    /// Ends the current row: runs that the row repeats keep their top, the others end above it.
    void nextRow();

    /// The runs of the row before, and of the current one.
    std::vector<Run> m_open, m_runs;
    int m_row = 0;
};
