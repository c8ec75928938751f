#pragma once
// The interval popup's dialog: "Tikowy" or "Dzienny" for the active chart, the chart's own
// interval marked (neither for an interval the popup does not offer). OK closes the popup with
// apply only when a choice is marked and differs from the chart's interval; nothing happens while
// the chart cannot change its interval. Enter is OK.

#include "modulelibs/chart/ChartIntervals.h"
#include "ribbon/popups/BasePopupBarDlg.h"

class PopupBarButtonOkCancel;
class QButtonGroup;
class QRadioButton;
class RibbonControlPopupEx;

class ChangeIntervalDlgQ4Classic : public BasePopupBarDlg
{
    Q_OBJECT

public:
    // The two intervals the chart offers everywhere, in their order.
    static constexpr int kTick = ChartIntervals::kOffered[0].interval;
    static constexpr int kDay = ChartIntervals::kOffered[1].interval;

    static constexpr int IDC_TICK = 1101;
    static constexpr int IDC_DAY = 1103;
    static constexpr int IDC_OK = 1037;
    static constexpr int IDC_CANCEL = 1038;
    static constexpr int IDC_SEPARATOR = 1041;

    ChangeIntervalDlgQ4Classic(RibbonControlPopupEx* control, QWidget* parent);

    void SetApplicable(bool applicable);
    bool IsApplicable() const { return m_applicable; }
    void SetCurrentInterval(int interval) { m_currentInterval = interval; }
    int GetCurrentInterval() const { return m_currentInterval; }
    void ShowInterval();
    // The interval of the checked radio button; 0 when none is checked.
    int GetChosenInterval() const;
    void OnOk();

    QRadioButton* TickRadio() const { return m_tick; }
    QRadioButton* DayRadio() const { return m_day; }
    PopupBarButtonOkCancel* OkButton() const { return m_ok; }
    PopupBarButtonOkCancel* CancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Close(bool apply);

    RibbonControlPopupEx* m_control;
    QRadioButton* m_tick;
    QRadioButton* m_day;
    PopupBarButtonOkCancel* m_ok;
    PopupBarButtonOkCancel* m_cancel;
    QButtonGroup* m_radios;
    bool m_applicable = true;
    int m_currentInterval = kTick;
};
