#pragma once
// "Więcej opcji" of the orders sheet's tab: a panel under the ribbon button, laid out in
// captioned sections (odd rows, even rows, new orders, the font of all rows, the cursor's
// column, the cursor's order row, the current-value row, the restores). Its items are the
// ribbon controls of the button's popup bar, so the sheet's command target serves them as it
// serves every ribbon control: a colour item opens its colour popup under itself, any other
// item runs its command and leaves the panel open for the next step. AddMoreOptions builds the
// button with its bar and panel. Main thread only.

#include "ribbon/popups/PopupWindowManagerEx.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class RibbonControl;
class RibbonControlPopupEx;
class RibbonGroupBase;
class RibbonPopupBar;

class OSMoreOptionsPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSectionsPerRow = 4;

    // The sections are the bar's labels, each with the controls after it.
    OSMoreOptionsPanel(RibbonPopupBar& bar, QWidget* parent = nullptr);

    // Every item enabled as its control is.
    void Refresh();

    // The section captions in their order, and the item texts of one section.
    QStringList SectionCaptions() const;
    QStringList ItemTexts(int section) const;
    // The item of a control; null when the panel has none.
    QAbstractButton* ItemOf(std::uint32_t id) const;

private:
    struct Item
    {
        RibbonControl* control;
        QAbstractButton* button;
        int section;
    };

    void Activate(const Item& item);

    std::vector<Item> m_items;
    QStringList m_sections;
};

// The popup's window manager: makes the panel on first use and brings its items up to date
// before every showing.
class OSMoreOptionsManager : public PopupWindowManagerEx
{
public:
    explicit OSMoreOptionsManager(RibbonControlPopupEx& control);

    OSMoreOptionsPanel* GetPanel() const { return m_panel; }

protected:
    QWidget* CreatePopupWindow(QWidget* host) override;
    void UpdatePopupWindow() override;

private:
    RibbonControlPopupEx& m_control;
    OSMoreOptionsPanel* m_panel = nullptr;
};

namespace OSMoreOptions
{
// Adds the large "Więcej opcji" button with its sections to the group; null when a control
// could not be made.
RibbonControl* AddMoreOptions(RibbonGroupBase* group);
}
