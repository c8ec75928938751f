/*
 * Builds and runs the Fibonacci levels popup: a vector of shared rows, each with its edit, box,
 * label and spin, laid out at a fixed pitch, and a footer of add, remove, default, OK and Cancel
 * under them. Fill resizes the row list and loads the values, and GetLevels builds a new container
 * from the rows. Every change of row count is followed by PlaceFooter and UpdateButtons, so the
 * size and button states track it. m_selected indexes the highlighted row, and SelectRow moves it
 * by repainting the old and new bands and moving the spin. Keys and clicks arrive through the
 * event filter and the key and mouse handlers.
 */
#include "charts/ui/FormationFiboLevelsDlg.h"

#include "charts/ui/FiboLevelDialogRow.h"
#include "charts/ui/FiboLevelEditControl.h"
#include "platform/modules/FormationLevels.h"
#include "platform/toolkit/ToolkitColors.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/controls/SpinButtonCtrl.h"
#include "ribbon/popups/PopupBarButtonEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{
// Footer layout in pixels: the margin at the popup's sides and bottom, the gap between buttons and
// under the rows, and the separator's height.
constexpr int kMargin = 4;
constexpr int kGap = 2;
constexpr int kSeparatorHeight = 4;

// Return and Enter close with apply, Escape without; both the filter and keyPressEvent test keys
// with this.
bool IsCloseKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
}

FormationFiboLevelsDlg::FormationFiboLevelsDlg(RibbonControlPopupEx* control, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
    , m_separator(new Separator(QString(), this))
    , m_add(new PopupBarButtonEx(kAddImage, kAddHotImage, this))
    , m_remove(new PopupBarButtonEx(kRemoveImage, kRemoveHotImage, this))
    , m_default(new PopupBarButtonEx(kDefaultImage, kDefaultHotImage, this))
    , m_pitch(FiboLevelDialogRow::Pitch(this))
{
    // A click on a row takes the keyboard from the row's edit, so Enter and Escape still work.
    setFocusPolicy(Qt::ClickFocus);
    // Each footer control gets its control id through PopupControlId, paired here so the six
    // assignments stay in one list.
    const std::pair<QWidget*, int> ids[] = {{m_ok, IDC_OK},         {m_cancel, IDC_CANCEL}, {m_separator, IDC_SEPARATOR},
                                            {m_add, IDC_ADD},       {m_remove, IDC_REMOVE}, {m_default, IDC_DEFAULT}};
    for (const auto& [button, id] : ids)
        PopupControlId::Set(button, id);
    m_add->setToolTip(QStringLiteral("Dodaj poziom"));
    m_remove->setToolTip(QStringLiteral("Usuń poziom"));
    m_default->setToolTip(QStringLiteral("Przywróć domyślne poziomy"));
    // Even sizes keep the images centred on whole pixels.
    for (PopupBarButtonEx* button : {m_add, m_remove, m_default})
    {
        const QSize size = button->sizeHint();
        // & ~1 clears the lowest bit and rounds down to even: a 23x17 hint becomes 22x16.
        button->resize(size.width() & ~1, size.height() & ~1);
    }
    m_ok->resize(m_ok->sizeHint());
    m_cancel->resize(m_cancel->sizeHint());
    m_separator->SetLinePos(0);

    connect(m_add, &QAbstractButton::clicked, this, &FormationFiboLevelsDlg::AddRow);
    connect(m_remove, &QAbstractButton::clicked, this, &FormationFiboLevelsDlg::RemoveSelectedRow);
    connect(m_default, &QAbstractButton::clicked, this,
            [this] { Fill(FiboLevelsContainer::CreateDefalutFiboLevels(m_negativesAllowed)); });
    connect(m_ok, &QAbstractButton::clicked, this, [this] { Close(true); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { Close(false); });

    // The popup starts with one zero row, selected by force so its spin shows even though
    // m_selected is already 0.
    CreateRow(0);
    SelectRow(0, true);
    PlaceFooter();
    UpdateButtons();
}

FormationFiboLevelsDlg::~FormationFiboLevelsDlg()
{
    // The rows' controls report their going to the filter: no row may be half gone then.
    std::vector<std::shared_ptr<FiboLevelDialogRow>> rows;
    // Swapping empties m_rows before any row is destroyed, which happens only when the local
    // vector leaves scope.
    rows.swap(m_rows);
}

void FormationFiboLevelsDlg::Fill(const std::shared_ptr<const FiboLevelsContainer>& levels)
{
    // m_hasSource decides whether GetLevels returns anything; a null source still gets one
    // editable row.
    m_hasSource = levels != nullptr;
    m_negativesAllowed = levels ? levels->NegativesAllowed() : true;
    // The row count is clamped to 1..20: a container of 25 levels shows its first 20, and an empty
    // one shows one row.
    const int count = levels ? std::clamp(static_cast<int>(levels->Size()), kMinRows, kMaxRows) : kMinRows;
    SetRowCount(count);
    for (int i = 0; i < RowCount(); ++i)
    {
        const FiboLevelDialogRow& row = *m_rows[static_cast<std::size_t>(i)];
        const bool known = levels && static_cast<std::size_t>(i) < levels->Size();
        // Rows past the container's end, such as the single row for an empty container, read as an
        // enabled 0.
        const FiboLevel level = known ? levels->Level(static_cast<std::size_t>(i)) : FiboLevel{0.0, true};
        row.Edit()->SetNegativeValuesAllowed(m_negativesAllowed);
        row.Check()->setChecked(level.enabled);
        row.Edit()->SetValue(level.value, kDecimals);
    }
    // Not forced: if row 0 is already selected nothing repaints. An m_selected left past the end
    // by a shrink differs from 0, so the selection moves back to the top.
    SelectRow(0);
    UpdateButtons();
}

std::shared_ptr<FiboLevelsContainer> FormationFiboLevelsDlg::GetLevels() const
{
    if (!m_hasSource)
        return nullptr;
    // The result is a new container in row order, so the edits reach the formation only when the
    // caller applies it.
    auto levels = std::make_shared<FiboLevelsContainer>();
    for (const auto& row : m_rows)
        levels->AddLevel({row->Edit()->GetValue(), row->Check()->isChecked()});
    levels->SetNegativesAllowed(m_negativesAllowed);
    return levels;
}

FiboLevelEditControl* FormationFiboLevelsDlg::ValueEdit(int row) const
{
    // These accessors all return null, or an empty rect for RowBand, for an index outside
    // 0..RowCount()-1.
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)]->Edit() : nullptr;
}

QCheckBox* FormationFiboLevelsDlg::EnabledBox(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)]->Check() : nullptr;
}

QLabel* FormationFiboLevelsDlg::RowLabel(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)]->Label() : nullptr;
}

SpinButtonCtrl* FormationFiboLevelsDlg::Spin(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)]->Spin() : nullptr;
}

QRect FormationFiboLevelsDlg::RowBand(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)]->Band() : QRect();
}

QColor FormationFiboLevelsDlg::HighlightColor()
{
    // The toolkit's selection colour made translucent with kHighlightAlpha, so the gradient shows
    // through the band and the child backgrounds.
    QColor color = ToolkitColors::Get(ToolkitColors::SelectionHighlight);
    color.setAlpha(kHighlightAlpha);
    return color;
}

void FormationFiboLevelsDlg::SelectRow(int row, bool forced)
{
    if (row < 0 || row >= RowCount())
        return;
    const auto index = static_cast<std::size_t>(row);
    if (index == m_selected && !forced)
        return;
    // After SetRowCount shrinks the list, m_selected can point past the end; then there is no old
    // band to clear.
    if (m_selected < m_rows.size())
    {
        update(m_rows[m_selected]->Band());
        m_rows[m_selected]->ShowSpin(false);
    }
    m_selected = index;
    update(m_rows[index]->Band());
    m_rows[index]->ShowSpin(true);
}

bool FormationFiboLevelsDlg::CreateRow(int index)
{
    // The row places its controls from its index and the pitch; it starts at 0 with the current
    // negative-values setting.
    auto row = std::make_shared<FiboLevelDialogRow>(this, index, m_pitch);
    row->Edit()->SetNegativeValuesAllowed(m_negativesAllowed);
    row->Edit()->SetValue(0.0, kDecimals);
    const FiboLevelDialogRow* raw = row.get();
    // The lambdas capture the row pointer, not an index, because removal renumbers rows; Index()
    // is read when the signal fires.
    connect(row->Spin(), &SpinButtonCtrl::Stepped, this, [this, raw](int step) { OnSpin(raw, step); });
    // A click on the box focuses it where the window is active; the press stands for that.
    connect(row->Check(), &QAbstractButton::pressed, this, [this, raw] { SelectRow(raw->Index()); });
    m_rows.push_back(std::move(row));
    // Creation always reports success, so the loop in SetRowCount and the call in AddRow never
    // stop on a failure.
    return true;
}

void FormationFiboLevelsDlg::SetRowCount(int count)
{
    const int before = RowCount();
    // Rows are appended one at a time, each with its final index and its signals wired by
    // CreateRow.
    while (RowCount() < count && CreateRow(RowCount()))
    {
    }
    while (RowCount() > count)
    {
        // The surplus row is held in a local until m_rows no longer lists it, so it is destroyed
        // only after leaving the vector, as in the destructor.
        const std::shared_ptr<FiboLevelDialogRow> surplus = m_rows.back();
        m_rows.pop_back();
    }
    // The layout and the host's height change only when the count really changed.
    if (RowCount() != before)
        PlaceFooter();
}

void FormationFiboLevelsDlg::AddRow()
{
    if (RowCount() >= kMaxRows)
        return;
    if (CreateRow(RowCount()))
        PlaceFooter();
    UpdateButtons();
}

void FormationFiboLevelsDlg::RemoveSelectedRow()
{
    // Nothing is removed from a single-row popup, or when no valid row is selected.
    if (RowCount() <= kMinRows || m_selected >= m_rows.size())
        return;
    {
        // The row leaves the vector first and is destroyed when this block ends, before the
        // renumbering below.
        const std::shared_ptr<FiboLevelDialogRow> removed = m_rows[m_selected];
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(m_selected));
    }
    // The rows after the gap take their new positions: removing row 2 of 5 renumbers old rows 3
    // and 4 to 2 and 3.
    for (std::size_t i = m_selected; i < m_rows.size(); ++i)
        m_rows[i]->SetIndex(static_cast<int>(i));
    // The row that moved into the removed one's place is selected, with its spin shown.
    SelectRow(std::min(static_cast<int>(m_selected), RowCount() - 1), true);
    PlaceFooter();
    UpdateButtons();
}

void FormationFiboLevelsDlg::OnSpin(const FiboLevelDialogRow* row, int step)
{
    // The spinning row becomes the selected one first, so m_selected names that row for the edit
    // lookup.
    SelectRow(row->Index());
    FiboLevelEditControl* edit = m_rows[m_selected]->Edit();
    // The step is added to the value read back and written again with two decimals. With negatives
    // not allowed, 0.5 stepped by -1 gives -0.5, which SetValue turns into 0.
    edit->SetValue(edit->GetValue() + step, kDecimals);
}

QSize FormationFiboLevelsDlg::sizeHint() const
{
    // The footer is as tall as its tallest button.
    const int buttonsHeight = std::max({m_add->height(), m_ok->height(), m_cancel->height()});
    // The height is the rows, the gap, the separator, the buttons and the bottom margin: 5 rows at
    // a pitch of 20 with 22-pixel buttons give 100+2+4+22+4 = 132.
    return {FiboLevelDialogRow::kWidth,
            RowCount() * m_pitch + kGap + kSeparatorHeight + buttonsHeight + kMargin};
}

void FormationFiboLevelsDlg::PlaceFooter()
{
    const QSize size = sizeHint();
    // The separator starts kGap under the last row and spans the width less both margins.
    const int lineTop = RowCount() * m_pitch + kGap;
    m_separator->setGeometry(kMargin, lineTop, size.width() - 2 * kMargin, kSeparatorHeight);
    const int buttonsTop = lineTop + kSeparatorHeight;
    int left = kMargin;
    // Add, remove and default run left to right from the left margin, kGap apart.
    for (PopupBarButtonEx* button : {m_add, m_remove, m_default})
    {
        button->move(left, buttonsTop);
        left += button->width() + kGap;
    }
    // Cancel sits at the right margin and OK to its left, so OK's position depends on Cancel
    // having been moved first.
    m_cancel->move(size.width() - kMargin - m_cancel->width(), buttonsTop);
    m_ok->move(m_cancel->x() - kGap - m_ok->width(), buttonsTop);
    // The fixed size follows sizeHint, so every change in the row count grows or shrinks the
    // dialog itself.
    setFixedSize(size);
    // The popup window around the dialog follows its height.
    if (QWidget* host = window(); host != this)
        host->adjustSize();
}

void FormationFiboLevelsDlg::UpdateButtons()
{
    // Add is enabled below 20 rows and remove above 1.
    m_add->setEnabled(RowCount() < kMaxRows);
    m_remove->setEnabled(RowCount() > kMinRows);
}

int FormationFiboLevelsDlg::RowOf(const QObject* control) const
{
    // A linear search over the rows; each row's Owns decides whether the control is one of its
    // own.
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [control](const auto& row) { return row->Owns(control); });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

bool FormationFiboLevelsDlg::DrawChildBackground(QWidget* child, QPainter& painter)
{
    // When the base draws nothing, no highlight is added either. Otherwise the children of the
    // selected row get the band colour over their background, matching the band paintEvent draws.
    if (!BasePopupBarDlg::DrawChildBackground(child, painter))
        return false;
    if (RowOf(child) == SelectedRow())
        painter.fillRect(child->rect(), HighlightColor());
    return true;
}

bool FormationFiboLevelsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The base filters every child from its creation on: only the rows' controls are looked up.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)
    {
        // Only the rows' controls select a row on focus or close the popup on Enter and Escape;
        // the footer and other children go straight to the base.
        if (const int row = RowOf(watched); row >= 0)
        {
            if (event->type() == QEvent::FocusIn)
                SelectRow(row);
            else if (const int key = static_cast<QKeyEvent*>(event)->key(); IsCloseKey(key))
            {
                // The key is consumed, so the edit does not receive it once the popup closes.
                Close(key != Qt::Key_Escape);
                return true;
            }
        }
    }
    return BasePopupBarDlg::eventFilter(watched, event);
}

void FormationFiboLevelsDlg::keyPressEvent(QKeyEvent* event)
{
    // This covers keys sent to the dialog itself, as after a click on a row has given it focus.
    if (IsCloseKey(event->key()))
    {
        Close(event->key() != Qt::Key_Escape);
        return;
    }
    BasePopupBarDlg::keyPressEvent(event);
}

void FormationFiboLevelsDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // The row under the cursor is y divided by the pitch, for the left button only: with a pitch
    // of 20, y=45 is row 2. Negative y is checked apart from this because integer division rounds
    // toward zero, so y=-5 would also give row 0.
    const int row = event->button() == Qt::LeftButton ? event->position().toPoint().y() / m_pitch : -1;
    if (event->position().y() < 0 || row < 0 || row >= RowCount())
    {
        BasePopupBarDlg::mouseReleaseEvent(event);
        return;
    }
    SelectRow(row);
    // The dialog takes focus so the row's edit loses it, and Enter and Escape then reach
    // keyPressEvent.
    setFocus();
}

void FormationFiboLevelsDlg::paintEvent(QPaintEvent* event)
{
    // The band is painted after the base, so it lies over the popup's background.
    BasePopupBarDlg::paintEvent(event);
    if (m_selected < m_rows.size())
    {
        QPainter painter(this);
        painter.fillRect(m_rows[m_selected]->Band(), HighlightColor());
    }
}

void FormationFiboLevelsDlg::Close(bool apply)
{
    // Without a control nothing happens, and the popup stays open.
    if (m_control)
        m_control->ClosePopupBar(apply);
}
