#pragma once
// The levels popup of the Fibonacci tools: one row a level with its on/off box, "Poziom N"
// counted from 0, its percentage and, on the selected row only, a spin that steps it by one;
// the selected row stands on a highlight band. A click on a row, on one of its controls, or its
// spin selects it. Rows are added (at most 20), removed (at least 1) and put back to the chart
// library's defaults; OK and Enter close with apply, Cancel and Escape without. It edits a
// copy: the levels reach the formation only through the parameter code after OK.

#include "ribbon/popups/BasePopupBarDlg.h"

#include <cstdint>
#include <memory>
#include <vector>

class FiboLevelDialogRow;
class FiboLevelEditControl;
class FiboLevelsContainer;
class PopupBarButtonEx;
class PopupBarButtonOkCancel;
class QCheckBox;
class QLabel;
class RibbonControlPopupEx;
class Separator;
class SpinButtonCtrl;

class FormationFiboLevelsDlg : public BasePopupBarDlg
{
    Q_OBJECT

public:
    static constexpr int IDC_SEPARATOR = 1085;
    static constexpr int IDC_OK = 1087;
    static constexpr int IDC_CANCEL = 1089;
    static constexpr int IDC_REMOVE = 1091;
    static constexpr int IDC_ADD = 1092;
    static constexpr int IDC_DEFAULT = 1095;

    // The add, remove and default buttons' images: at rest and under the mouse.
    static constexpr std::uint32_t kAddImage = 787;
    static constexpr std::uint32_t kAddHotImage = 876;
    static constexpr std::uint32_t kRemoveImage = 788;
    static constexpr std::uint32_t kRemoveHotImage = 880;
    static constexpr std::uint32_t kDefaultImage = 789;
    static constexpr std::uint32_t kDefaultHotImage = 878;

    static constexpr int kMaxRows = 20;
    static constexpr int kMinRows = 1;
    static constexpr int kDecimals = 2;
    // The highlight band's opacity over the popup's gradient.
    static constexpr int kHighlightAlpha = 0x50;

    FormationFiboLevelsDlg(RibbonControlPopupEx* control, QWidget* parent);
    ~FormationFiboLevelsDlg() override;

    // Null keeps one empty row and gives no levels back: the formation has none to edit.
    void Fill(const std::shared_ptr<const FiboLevelsContainer>& levels);
    // A new container from the rows, or null when the popup was filled from none.
    std::shared_ptr<FiboLevelsContainer> GetLevels() const;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int RowPitch() const { return m_pitch; }
    FiboLevelEditControl* ValueEdit(int row) const;
    QCheckBox* EnabledBox(int row) const;
    QLabel* RowLabel(int row) const;
    SpinButtonCtrl* Spin(int row) const;
    // The row's stripe across the popup; empty for no such row.
    QRect RowBand(int row) const;
    PopupBarButtonEx* AddButton() const { return m_add; }
    PopupBarButtonEx* RemoveButton() const { return m_remove; }
    PopupBarButtonEx* DefaultButton() const { return m_default; }
    PopupBarButtonOkCancel* OkButton() const { return m_ok; }
    PopupBarButtonOkCancel* CancelButton() const { return m_cancel; }
    Separator* FooterLine() const { return m_separator; }
    int SelectedRow() const { return static_cast<int>(m_selected); }
    static QColor HighlightColor();

    // Nothing happens for the selected row unless forced.
    void SelectRow(int row, bool forced = false);
    void AddRow();
    void RemoveSelectedRow();

    bool DrawChildBackground(QWidget* child, QPainter& painter) override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The row of a control, or −1.
    int RowOf(const QObject* control) const;
    bool CreateRow(int index);
    void SetRowCount(int count);
    void OnSpin(const FiboLevelDialogRow* row, int step);
    // Puts the footer under the rows and tells the popup window the new height.
    void PlaceFooter();
    void UpdateButtons();
    void Close(bool apply);

    RibbonControlPopupEx* m_control;
    PopupBarButtonOkCancel* m_ok;
    PopupBarButtonOkCancel* m_cancel;
    Separator* m_separator;
    PopupBarButtonEx* m_add;
    PopupBarButtonEx* m_remove;
    PopupBarButtonEx* m_default;
    std::vector<std::shared_ptr<FiboLevelDialogRow>> m_rows;
    int m_pitch;
    std::size_t m_selected = 0;
    bool m_negativesAllowed = true;
    bool m_hasSource = false;
};
