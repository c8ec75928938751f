#pragma once
// The grid of an orders-sheet table: the columns of the settings' mode in display order
// (hidden ones kept with their widths), side 0's extra first row, and a vertical scroll bar that
// is always there unless the window's settings hide it. A grid wider than its columns' own
// widths shares the extra width among the visible columns in proportion to those widths, so
// that every value stays under its caption; the own widths are what the settings keep. A cursor
// the keys move into a column out of sight brings it into view. Main thread only.

#include "platform/toolkit/TableCtrl.h"

#include <vector>

class OrdersSheetSettings;

class OrdersSheetTableCtrl : public TableCtrl
{
    Q_OBJECT

public:
    explicit OrdersSheetTableCtrl(QWidget* parent = nullptr);

    // The display positions of the mode become the columns 0..n-1; the width the visible ones take.
    // A column at its default width (the user never sized it) shows at least its whole caption
    // and grows with the rows' font as it grows beyond the default size.
    int SetColumns(const OrdersSheetSettings& settings);
    // The width a column at its default width shows with the settings' style.
    int ShownDefaultWidth(const OrdersSheetSettings& settings, int mode, int kind) const;
    // count rows of data; side 0 gets one more, first.
    void SetRows(int side, int count);
    int ScrollBarWidth() const;

    // A column's own width (the width the settings keep, without its share of extra width).
    void SetOwnColumnWidth(int column, int width);
    int GetOwnColumnWidth(int column) const;
    // The own width a column shown at the given width has.
    int OwnWidthOfShown(int column, int shownWidth) const;
    // Sum of the visible columns' own widths.
    int GetOwnColumnsWidth() const;
    // The narrowest the visible columns can be: their own widths when locked, else their minimum widths.
    int GetMinOwnColumnsWidth() const;
    // Scrolls sideways as little as brings the column whole into view, or its left edge when it
    // is wider than the view.
    void EnsureColumnVisible(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitColumns();

    std::vector<int> m_ownWidths;
    // The extra width each column shows with.
    std::vector<int> m_shares;
    // The settings of the last SetColumns; the window owns them and outlives its grids.
    const OrdersSheetSettings* m_settings = nullptr;
};
