/*
 * Lays out and draws the colour picker's items itself, and turns mouse moves and clicks into the
 * observer's hot, cleared and picked calls. BuildItems fixes every item's rectangle once, from top
 * to bottom, and takes the popup's height from the lowest of them; hit tests run over the same
 * list. SetHotColor reports a colour only when it differs from m_hotColor, and reports a clearing
 * only when a colour was hot. A pick then commits whatever was last reported.
 */
#include "ribbon/popups/ColorPickerPopupWindow.h"

#include "platform/toolkit/ToolkitColors.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/StringTable.h"
#include "ribbon/galleries/ColorGalleryFillers.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "ribbon/galleries/ColorStringIds.h"
#include "ribbon/galleries/GalleryFrames.h"
#include "ribbon/popups/ColorPickerItems.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>

using namespace ColorStringIds;

namespace
{
constexpr int kRowLeft = 3;
constexpr int kRowWidth = 170;
constexpr int kSpacing = 3;
constexpr int kRowHeight = 17;
constexpr int kSeparatorHeight = 2;
constexpr int kCellSize = 13;
constexpr int kCellStep = 17;
// Row 0 of the theme colours (the base colours) stands apart from the shades below it.
constexpr int kShadesGap = 4;

// Columns step by 17 pixels and rows by the 13-pixel cell with no gap, but every row after the
// first moves down a further 4. So row 0 starts at top, row 1 at top + 17 and row 2 at top + 30.
QRect CellRect(int top, int row, int column)
{
    return {kRowLeft + kCellStep * column, top + kCellSize * row + (row > 0 ? kShadesGap : 0), kCellSize, kCellSize};
}

bool HasTopBorder(int row)
{
    return row == 0 || row == 1;
}

// With lastRow 0, as for the standard colours, the single row gets both a top and a bottom border.
bool HasBottomBorder(int row, int lastRow)
{
    return row == 0 || row == lastRow;
}
}

ColorPickerPopupWindow::ColorPickerPopupWindow(IPickedColorObserver& colorObserver, IPopupAreaObserver& areaObserver,
                                               QWidget* owner)
    : PopupBarBase(areaObserver, owner)
    , m_colorObserver(colorObserver)
{
    BuildItems();
    setFixedSize(m_size);
}

ColorPickerPopupWindow::~ColorPickerPopupWindow() = default;

void ColorPickerPopupWindow::SetSelectedColor(int color, int shownColor)
{
    // Every item is compared, so a colour offered twice is selected in each place, and a colour
    // not offered leaves no item selected.
    for (const auto& item : m_items)
        item->SetFlag(Item::Selected, item->GetColor() == color);
    m_selectedColor = color;
    // A shown colour that ColorMarkers does not count as a colour falls back to the selected
    // colour.
    m_shownColor = ColorMarkers::IsColor(shownColor) ? shownColor : color;
    update();
}

ColorPickerPopupWindow::Item* ColorPickerPopupWindow::ItemAt(const QPoint& point) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&point](const auto& item) { return item->GetRect().contains(point); });
    return found == m_items.end() ? nullptr : found->get();
}

bool ColorPickerPopupWindow::CreatePopupWindow()
{
    setFixedSize(m_size);
    return true;
}

void ColorPickerPopupWindow::OnMouseMessageOutside(QEvent::Type type)
{
    // Only a move outside clears the preview; other mouse messages outside leave it as it is.
    if (type != QEvent::MouseMove)
        return;
    ResetHotItem();
    update();
}

void ColorPickerPopupWindow::ResetHotItem()
{
    SetHotColor(ColorMarkers::kNone);
    MarkHotItems();
}

void ColorPickerPopupWindow::OnMouseMoveInside(const QPoint& point)
{
    const Item* hit = ItemAt(point);
    // The hot flag follows the item under the mouse even when that item's colour is kNone; the
    // reported colour is then kNone.
    for (const auto& item : m_items)
        item->SetFlag(Item::Hot, item.get() == hit);
    int preview = hit ? hit->GetColor() : ColorMarkers::kNone;
    // "Więcej kolorów" previews the colour the dialog would start from.
    if (preview == ColorMarkers::kMore)
        preview = m_selectedColor;
    SetHotColor(preview);
    update();
}

void ColorPickerPopupWindow::OnButtonDownInside(Qt::MouseButton button, const QPoint& point)
{
    const Item* hit = ItemAt(point);
    // Right and middle clicks, clicks on no item and clicks on an item of kNone colour do nothing.
    if (button != Qt::LeftButton || hit == nullptr || hit->GetColor() == ColorMarkers::kNone)
        return;
    if (hit->GetColor() == ColorMarkers::kMore)
    {
        PickMoreColors();
        return;
    }
    // The picked colour is the one reported hot; a click without a move before it reports it now.
    OnMouseMoveInside(point);
    // The observer may delete the popup while it commits; the guard keeps the code after the call
    // from touching freed members.
    const QPointer<ColorPickerPopupWindow> alive(this);
    m_colorObserver.OnColorPicked();
    if (!alive)
        return;
    // Cleared without going through SetHotColor, so no clearing is reported for the colour just
    // picked.
    m_hotColor = ColorMarkers::kNone;
    close();
}

void ColorPickerPopupWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToolkitColors::Get(ToolkitColors::PopupBackground));
    GalleryFrames::DrawFrame(painter, rect(), ToolkitColors::Get(ToolkitColors::PopupFrame));
    for (const auto& item : m_items)
    {
        // save and restore keep one item's pen, brush or clip from reaching the next item.
        painter.save();
        item->Draw(painter);
        painter.restore();
    }
}

void ColorPickerPopupWindow::BuildItems()
{
    const StringTable& strings = StringTable::Instance();
    // bottom tracks the lowest edge placed so far, and each row after the first goes kSpacing
    // below it.
    int bottom = kRowLeft;
    const auto addRow = [&](std::shared_ptr<Item> item) {
        bottom = item->GetRect().y() + item->GetRect().height();
        m_items.push_back(std::move(item));
    };
    const auto addCells = [&](int top, int lastRow) {
        // Each returned filler copies its own section top and last row, while bottom and m_items
        // are shared by reference with BuildItems.
        return [&, top, lastRow](int color, const QString&, int row, int column) {
            auto cell = std::make_shared<ColorItem>(CellRect(top, row, column), color, HasTopBorder(row),
                                                    HasBottomBorder(row, lastRow));
            // Uses max rather than assignment, so the section ends at its lowest cell whatever
            // order the cells arrive in.
            bottom = std::max(bottom, cell->GetRect().y() + cell->GetRect().height());
            m_items.push_back(std::move(cell));
        };
    };

    addRow(std::make_shared<ButtonItem>(QRect(kRowLeft, bottom, kRowWidth, kRowHeight),
                                        strings.Get(IDS_DEFAULT_COLOR), ColorMarkers::kDefault));
    addRow(std::make_shared<CaptionItem>(QRect(kRowLeft, bottom + kSpacing, kRowWidth, kRowHeight),
                                         strings.Get(IDS_THEME_COLORS)));
    AddThemeColorItems(addCells(bottom + kSpacing, kThemeColorRows - 1));
    addRow(std::make_shared<CaptionItem>(QRect(kRowLeft, bottom + kSpacing, kRowWidth, kRowHeight),
                                         strings.Get(IDS_STANDARD_COLORS)));
    AddStandardColorItems(addCells(bottom + kSpacing, 0));
    addRow(std::make_shared<CaptionItem>(QRect(kRowLeft, bottom + kSpacing, kRowWidth, kSeparatorHeight), QString()));
    addRow(std::make_shared<ButtonItem>(QRect(kRowLeft, bottom + kSpacing, kRowWidth, kRowHeight),
                                        strings.Get(IDS_MORE_COLORS), ColorMarkers::kMore));
    // The height ends kSpacing below the last button. The width is the fixed kWidth, which leaves
    // 3 pixels right of the rows' edge at 173.
    m_size = QSize(kWidth, bottom + kSpacing);
}

void ColorPickerPopupWindow::MarkHotItems()
{
    for (const auto& item : m_items)
        item->SetFlag(Item::Hot, item->GetColor() == m_hotColor);
}

void ColorPickerPopupWindow::SetHotColor(int color)
{
    if (color == ColorMarkers::kNone)
    {
        if (m_hotColor == ColorMarkers::kNone)
            return;
        m_hotColor = ColorMarkers::kNone;
        m_colorObserver.OnHotColorCleared();
    }
    else if (color != m_hotColor)
    {
        m_hotColor = color;
        m_colorObserver.OnColorHot(color);
    }
}

void ColorPickerPopupWindow::PickMoreColors()
{
    // Closing clears the preview; the dialog starts from the colour shown.
    close();
    // The dialog runs while the popup is closed; if the popup is deleted meanwhile, nothing more
    // happens.
    const QPointer<ColorPickerPopupWindow> alive(this);
    const std::optional<QColor> chosen = DialogServices::ColorDialog()->ChooseColor(ColorMarkers::ToQColor(m_shownColor));
    if (!alive)
        return;
    // After a cancelled dialog, or a colour that maps to kNone, no new hot colour is reported, so
    // the pick that follows means no change.
    if (chosen && ColorMarkers::FromQColor(*chosen) != ColorMarkers::kNone)
        SetHotColor(ColorMarkers::FromQColor(*chosen));
    m_colorObserver.OnColorPicked();
    // The observer may delete the popup, so only a live popup clears its hot colour.
    if (alive)
        m_hotColor = ColorMarkers::kNone;
}
