#pragma once
// The summary-settings popup of the sheet's ribbon: the range of real supply and demand of the
// window it was filled from, either the market's price bands ("widełki statyczne", kind 1) or a
// distance from the last price ("odległość od kursu", kind 0) in percent. Only OK stores; a
// percentage outside 0..100 is refused and the stored value shown again, the popup left open.

#include "ribbon/popups/BasePopupBarDlg.h"

#include <QPointer>

#include <optional>

class OrderSheetMainDlg;
class PopupBarButtonOkCancel;
class QLabel;
class QLineEdit;
class QRadioButton;
class RibbonControlPopupEx;
class Separator;

class OrdersSheetSummarySettingsDlg : public BasePopupBarDlg
{
    Q_OBJECT

public:
    static constexpr int IDC_BANDS = 1029;
    static constexpr int IDC_DISTANCE = 1030;
    static constexpr int IDC_PERCENT = 1031;
    static constexpr int IDC_OK = 1032;
    static constexpr int IDC_CANCEL = 1033;
    static constexpr int IDC_HEADING = 1034;
    static constexpr int IDC_PERCENT_SIGN = 1035;
    static constexpr int IDC_SEPARATOR = 1040;

    OrdersSheetSummarySettingsDlg(RibbonControlPopupEx* control, QWidget* parent);

    // Shows the window's border and remembers the window; null leaves the controls empty.
    void Fill(OrderSheetMainDlg* window);
    void OnOk();
    void OnCancel();

    // The percentage as typed, "," or "." for the decimal point; a text that is no number gives 0.
    static double ParsePercent(const QString& text);

    QRadioButton* BandsRadio() const { return m_bands; }
    QRadioButton* DistanceRadio() const { return m_distance; }
    QLineEdit* PercentEdit() const { return m_percent; }
    PopupBarButtonOkCancel* OkButton() const { return m_ok; }
    PopupBarButtonOkCancel* CancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The stored value into the edit, enabled for the distance kind only.
    void ShowValue(int kind);
    void Close();

    RibbonControlPopupEx* m_control;
    QPointer<OrderSheetMainDlg> m_window;
    QLabel* m_heading;
    QRadioButton* m_bands;
    QRadioButton* m_distance;
    QLineEdit* m_percent;
    QLabel* m_percentSign;
    Separator* m_separator;
    PopupBarButtonOkCancel* m_ok;
    PopupBarButtonOkCancel* m_cancel;
};
