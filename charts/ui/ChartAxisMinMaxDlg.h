#pragma once
// The value-range popup's dialog: the minimum and maximum of the active value scale. It opens
// with the minimum selected; Tab moves between the two edits, Enter and OK close the popup with
// apply, Cancel without.

#include "ribbon/popups/BasePopupBarDlg.h"

class PopupBarButtonOkCancel;
class QLineEdit;
class RibbonControlPopupEx;
class Separator;

class ChartAxisMinMaxDlg : public BasePopupBarDlg
{
    Q_OBJECT

public:
    static constexpr int IDC_MIN = 988;
    static constexpr int IDC_MAX = 989;
    static constexpr int IDC_MIN_LABEL = 991;
    static constexpr int IDC_MAX_LABEL = 993;
    static constexpr int IDC_OK = 995;
    static constexpr int IDC_CANCEL = 997;
    static constexpr int IDC_SEPARATOR = 1039;

    ChartAxisMinMaxDlg(RibbonControlPopupEx* control, QWidget* parent);

    void SetValues(const QString& minimum, const QString& maximum);
    // Selects the whole text of the edit whose turn it is and focuses it; the turn passes.
    void FocusNextEdit();
    QString MinText() const;
    QString MaxText() const;

    QLineEdit* MinEdit() const { return m_min; }
    QLineEdit* MaxEdit() const { return m_max; }
    PopupBarButtonOkCancel* OkButton() const { return m_ok; }
    PopupBarButtonOkCancel* CancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close(bool apply);

    RibbonControlPopupEx* m_control;
    QLineEdit* m_min;
    QLineEdit* m_max;
    PopupBarButtonOkCancel* m_ok;
    PopupBarButtonOkCancel* m_cancel;
    Separator* m_separator;
    bool m_minTurn = true;
};
