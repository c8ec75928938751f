#pragma once
// An orders sheet's book that the test moves itself in place of the feed: the sheet's receiver
// leaves its provider keeping the book it has, and takes the test's changes as a provider hands
// them over, so an order rises, falls or arrives when and where the test says. The sheet's
// tables keep every change marked (their clock stands still), so what a change shows stays
// until the test has read it. Main thread; the sheet shows the orders mode.

#include <QString>

class OrderSheetMainDlg;

namespace OrdersSheetDrivenBook
{
enum class Move
{
    Rise,
    Fall,
};

// The feed no longer reaches the sheet's book, the marks of the changes it brought are cleared
// and the sheet's marks never expire; false when the sheet has no complete book.
bool Hold(OrderSheetMainDlg& sheet);
// The order of the side's row with the key: its volume doubled or halved, then shown marked.
bool MoveOrder(OrderSheetMainDlg& sheet, int side, const QString& rowKey, Move move);
// Every order of the side, the same way.
bool MoveSide(OrderSheetMainDlg& sheet, int side, Move move);
// The last price a hundredth up or down, then the current-value row shown marked.
bool MovePrice(OrderSheetMainDlg& sheet, Move move);
// New orders of the demand between its best price and the supply's, then shown as new at its top.
bool AddBids(OrderSheetMainDlg& sheet, int count);
}
