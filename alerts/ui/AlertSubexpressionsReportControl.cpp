/*
 * Shows one side of an alert as a column of sub-expression rows, one row widget per expression,
 * and writes the rows back into that side. A row is added with its expression's index in the side,
 * or with a negative index for a new row. Removing a row queues its index so that WriteToSide can
 * take the expression out later. A series dragged onto a row's name or value cell becomes that
 * row's left or right operand. A single hidden line edit, which BeginEdit places over a row's
 * right cell, is where the right constant is typed.
 */
#include "alerts/ui/AlertSubexpressionsReportControl.h"

#include "alerts/engine/BLAlert.h"
#include "alerts/engine/BLDirectAlert.h"
#include "alerts/ui/AlertArgDescReportRecordItem.h"
#include "alerts/ui/AlertArgumentDrop.h"
#include "alerts/ui/AlertDefinitionDlg.h"
#include "alerts/ui/SubExpressionRecord.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/toolkit/NumericStringValidator.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

AlertSubexpressionsReportInplaceEdit::AlertSubexpressionsReportInplaceEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("constantEdit"));
    // Only numeric text can be typed, because the text is set as the right constant.
    setValidator(new NumericStringValidator(this));
    // A drag over the edited cell is the report's: a series dropped there is an operand, not text.
    setAcceptDrops(false);
    hide();
}

void AlertSubexpressionsReportInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape is not passed on, so the edit's own key handling never sees it; the control then
    // closes the edit without applying the text.
    if (event->key() == Qt::Key_Escape)
    {
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

AlertSubexpressionsReportControl::AlertSubexpressionsReportControl(AlertDefinitionDlg& owner, unsigned sideKind,
                                                                   QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_sideKind(sideKind)
{
    setAcceptDrops(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_edit = new AlertSubexpressionsReportInplaceEdit(this);
    // Enter, or leaving the edit, applies the text; Escape discards it.
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { EndEdit(true); });
    connect(m_edit, &AlertSubexpressionsReportInplaceEdit::cancelled, this, [this] { EndEdit(false); });
}

SubExpressionRecord& AlertSubexpressionsReportControl::AddExpressionRow(const SimpleExpr* expression,
                                                                        int expressionIndex, int index)
{
    const int emptyOperator = m_sideKind == BLAlert::kBuySide ? 0 : 2;
    auto* record = new SubExpressionRecord(*this, expression, expressionIndex, emptyOperator);
    // An index out of range appends. With three rows, index 5 or -1 gives position 3, and index 1
    // puts the row before the former second one.
    const int position = index < 0 || index > RowCount() ? RowCount() : index;
    m_records.insert(m_records.begin() + position, record);
    m_layout->insertWidget(position, record);
    // Shown now, not when the layout gets round to it, so that the heights fitted next count it.
    record->show();
    RowsChanged();
    return *record;
}

void AlertSubexpressionsReportControl::RemoveRow(SubExpressionRecord& record)
{
    // An edit open on this row is dropped unapplied, because the row is going.
    if (m_editedRecord == &record)
        EndEdit(false);
    // A row with no expression in the side (a negative index) has nothing to take out.
    if (record.ExpressionIndex() >= 0)
        m_removedExpressions.push_back(record.ExpressionIndex());
    if (RowCount() == 1)
    {
        // The only row is emptied but kept. Its index was still queued above, and WriteToSide
        // skips an empty row.
        record.Clear();
        return;
    }
    m_records.erase(std::find(m_records.begin(), m_records.end(), &record));
    // Not deleted at once: the remove button that asked is still in its click.
    record.hide();
    m_layout->removeWidget(&record);
    record.ForgetExpression();
    record.Clear();
    record.deleteLater();
    RowsChanged();
}

void AlertSubexpressionsReportControl::RemoveAllRecords()
{
    EndEdit(false);
    for (SubExpressionRecord* record : m_records)
    {
        m_layout->removeWidget(record);
        record->hide();
        record->Clear();
        record->deleteLater();
    }
    m_records.clear();
    // Removals queued by earlier RemoveRow calls are forgotten along with the rows.
    m_removedExpressions.clear();
    RowsChanged();
}

bool AlertSubexpressionsReportControl::ValidateRows()
{
    // std::all_of stops at the first invalid row, so the rows after it are not validated on this
    // pass.
    const bool valid = std::all_of(m_records.begin(), m_records.end(),
                                   [](SubExpressionRecord* record) { return record->Validate(); });
    update();
    return valid;
}

bool AlertSubexpressionsReportControl::HasEmptyRow() const
{
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const SubExpressionRecord* record) { return record->IsEntirelyEmpty(); });
}

void AlertSubexpressionsReportControl::ClearErrorMarks()
{
    for (SubExpressionRecord* record : m_records)
        record->ClearErrorMarks();
}

void AlertSubexpressionsReportControl::ForgetArgument(const AlertExprArgDesc& argument)
{
    for (SubExpressionRecord* record : m_records)
        record->ForgetArgument(argument);
}

void AlertSubexpressionsReportControl::WriteToSide(BLDirectAlert& side)
{
    // A row emptied in place (its arguments' sources gone) takes its expression out too.
    std::set<int> removed(m_removedExpressions.begin(), m_removedExpressions.end());
    m_removedExpressions.clear();
    for (const SubExpressionRecord* record : m_records)
    {
        if (record->ExpressionIndex() >= 0 && record->IsEntirelyEmpty())
            removed.insert(record->ExpressionIndex());
    }
    const int loaded = static_cast<int>(side.ExpressionsCount());
    // Removal runs from the highest index down so that each removal leaves the lower indices
    // pointing at their expressions; indices at or past the side's count are skipped. Example:
    // with four expressions and {1, 3} queued, 3 goes first, then 1, and the former 0 and 2 become
    // 0 and 1.
    for (auto index = removed.rbegin(); index != removed.rend(); ++index)
    {
        if (*index < loaded)
            side.RemoveExpression(static_cast<std::size_t>(*index));
    }
    // Continuing the example, rows holding indices 0 and 2 and then a new row write to positions 0
    // and 1 and to a newly inserted 2. A loaded row whose position is past the side's end also
    // gets an insert.
    std::size_t position = 0;
    for (const SubExpressionRecord* record : m_records)
    {
        if (record->IsEntirelyEmpty())
            continue;
        // The expressions kept are in their rows' order, so the next one is at this position.
        SimpleExpr& expression = record->ExpressionIndex() >= 0 && position < side.ExpressionsCount()
                                     ? side.Expression(position)
                                     : side.InsertExpression(position);
        record->WriteTo(expression);
        ++position;
    }
}

bool AlertSubexpressionsReportControl::CanDrop(const QPoint& point)
{
    // The row and cell found are kept for OnDrop. A point outside every row, or on a row but off
    // its name and value cells, leaves both at -1.
    m_dropColumn = -1;
    m_dropRow = -1;
    for (int row = 0; row < RowCount(); ++row)
    {
        SubExpressionRecord& record = Record(row);
        if (!record.geometry().contains(point))
            continue;
        const int item = record.ItemAt(point - record.pos());
        if (item == kLeftNameItem || item == kLeftValueItem || item == kRightNameItem || item == kRightValueItem)
        {
            m_dropColumn = item;
            m_dropRow = row;
            return true;
        }
        // A point on a row but off its four operand cells is refused without trying later rows.
        return false;
    }
    return false;
}

bool AlertSubexpressionsReportControl::OnDrop(const DDBaseDataObject* object)
{
    // The row stored by the last CanDrop is checked against the current count, since rows can be
    // removed between the two calls.
    if (!object || !object->HasAlertArg() || m_dropRow < 0 || m_dropRow >= RowCount())
        return false;
    // What was typed is taken first, as leaving the edit would, so that the dropped series
    // stays the operand when the edit closes later.
    EndEdit(true);
    const AlertExprArgDesc& argument = object->GetAlertArgDescription();
    SubExpressionRecord& record = Record(m_dropRow);
    if (m_dropColumn == kLeftNameItem || m_dropColumn == kLeftValueItem)
        record.SetLeftArgument(argument);
    else if (m_dropColumn == kRightNameItem || m_dropColumn == kRightValueItem)
        record.SetRightArgument(argument);
    else
        return false;
    // Error marks are cleared on every row, not only the one dropped on, before the owner hears of
    // the argument.
    ClearErrorMarks();
    m_owner.OnArgumentDropped(argument);
    return true;
}

void AlertSubexpressionsReportControl::BeginEdit(SubExpressionRecord& record)
{
    // Any edit still open on another row is applied first, so only one row is edited at a time.
    EndEdit(true);
    m_editedRecord = &record;
    const QRect cell = record.RightCell().geometry().translated(record.pos());
    // The cell's rectangle is moved into the control's coordinates, then inset by 5 pixels on the
    // left, 4 on the right and 2 at the top.
    m_edit->setGeometry(cell.adjusted(5, 2, -4, 0));
    // When the right operand is a series, the edit starts empty instead of showing the series
    // text.
    m_edit->setText(record.RightConstant().IsConstant() ? record.RightCell().Text() : QString());
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus();
    // The whole text is selected so that typing replaces it.
    m_edit->selectAll();
}

void AlertSubexpressionsReportControl::EndEdit(bool apply)
{
    SubExpressionRecord* record = m_editedRecord;
    if (!record)
        return;
    // The edited row is cleared before the edit hides. A call re-entered from the edit losing
    // focus as it hides then finds no row and does nothing.
    m_editedRecord = nullptr;
    m_edit->hide();
    if (apply)
        record->SetConstantFromText(kRightValueItem, m_edit->text());
}

void AlertSubexpressionsReportControl::dragEnterEvent(QDragEnterEvent* event)
{
    AlertArgumentDrop::Enter(event);
}

void AlertSubexpressionsReportControl::dragMoveEvent(QDragMoveEvent* event)
{
    AlertArgumentDrop::Move(event, [this](const QPoint& point) { return CanDrop(point); });
}

void AlertSubexpressionsReportControl::dropEvent(QDropEvent* event)
{
    AlertArgumentDrop::Drop(event, [this](const QPoint& point) { return CanDrop(point); },
                            [this](const DDBaseDataObject* object) { return OnDrop(object); });
}

void AlertSubexpressionsReportControl::RowsChanged()
{
    // A row can be removed only while there are others, which matches RemoveRow keeping the last
    // one.
    const bool removable = RowCount() > 1;
    for (SubExpressionRecord* record : m_records)
        record->SetRemovable(removable);
    emit rowsChanged();
}
