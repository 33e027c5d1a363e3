#pragma once

// A cell's place on the grid: column in x, row in y.
struct CellPoint {
    int x = 0;
    int y = 0;
};
