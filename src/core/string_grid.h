// A table of texts, colCount columns by rowCount rows, addressed (column, row)
// from 0: the data behind the program's tables and their spreadsheet export.
#pragma once

#include "core/errors.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace fravo {

class TStringGrid {
public:
    TStringGrid() = default;
    TStringGrid(int colCount, int rowCount) { resize(colCount, rowCount); }

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }

    const QString& cells(int col, int row) const { return cells_[index(col, row)]; }
    QString& cells(int col, int row) { return cells_[index(col, row)]; }

    // Changes the size; cells inside both the old and the new size keep their text,
    // new cells are empty.
    void resize(int colCount, int rowCount)
    {
        pozadavek(colCount >= 0 && rowCount >= 0, "StringGrid::resize: negative size");
        std::vector<QString> nove(size_t(colCount) * size_t(rowCount));
        for (int row = 0; row < std::min(rowCount, rowCount_); ++row)
            for (int col = 0; col < std::min(colCount, colCount_); ++col)
                nove[size_t(row) * size_t(colCount) + size_t(col)] = std::move(cells_[index(col, row)]);
        cells_ = std::move(nove);
        colCount_ = colCount;
        rowCount_ = rowCount;
    }

    void setColCount(int colCount) { resize(colCount, rowCount_); }
    void setRowCount(int rowCount) { resize(colCount_, rowCount); }

    friend bool operator==(const TStringGrid&, const TStringGrid&) = default;

private:
    size_t index(int col, int row) const
    {
        pozadavek(col >= 0 && col < colCount_ && row >= 0 && row < rowCount_, "StringGrid: cell outside the grid");
        return size_t(row) * size_t(colCount_) + size_t(col);
    }

    int colCount_ = 0;
    int rowCount_ = 0;
    std::vector<QString> cells_; // row by row
};

} // namespace fravo
