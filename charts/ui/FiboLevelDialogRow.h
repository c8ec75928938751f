#pragma once
// One row of the Fibonacci levels popup: the level's on/off box, "Poziom N", its percentage
// edit and the spin that only the selected row shows. The row sits at its index times the
// popup's row pitch; its controls' ids are the template ids plus ten times the index. The row
// owns its four controls (children of the popup). Main thread only.

#include <QRect>

class FiboLevelEditControl;
class QCheckBox;
class QLabel;
class QObject;
class QWidget;
class SpinButtonCtrl;

class FiboLevelDialogRow
{
public:
    static constexpr int IDC_EDIT = 1121;
    static constexpr int IDC_LABEL = 1122;
    static constexpr int IDC_CHECK = 1123;
    static constexpr int IDC_SPIN = 1124;
    static constexpr int kIdStep = 10;

    // Where the template row's controls stand inside the row's band.
    static constexpr int kTop = 2;
    static constexpr int kCheckLeft = 4;
    static constexpr int kLabelLeft = 24;
    static constexpr int kEditLeft = 84;
    // The edit's width with the spin beside it.
    static constexpr int kEditWidth = 88;
    static constexpr int kWidth = kEditLeft + kEditWidth + 4;

    // The band height of a row on the popup: the edit's height with the margin above and below.
    static int Pitch(QWidget* dialog);

    FiboLevelDialogRow(QWidget* dialog, int index, int pitch);
    virtual ~FiboLevelDialogRow();

    FiboLevelDialogRow(const FiboLevelDialogRow&) = delete;
    FiboLevelDialogRow& operator=(const FiboLevelDialogRow&) = delete;

    int Index() const { return m_index; }
    // Moves the row to the index's place, with its label and control ids.
    void SetIndex(int index);
    // The selected row shows its spin at the edit's right end; the others an edit to that end.
    void ShowSpin(bool shown);
    // The row's stripe across the popup's whole width.
    QRect Band() const;
    bool Owns(const QObject* control) const;

    QCheckBox* Check() const { return m_check; }
    QLabel* Label() const { return m_label; }
    FiboLevelEditControl* Edit() const { return m_edit; }
    SpinButtonCtrl* Spin() const { return m_spin; }

private:
    void StretchEdit();

    QWidget* m_dialog;
    int m_pitch;
    int m_index = 0;
    QCheckBox* m_check;
    QLabel* m_label;
    FiboLevelEditControl* m_edit;
    SpinButtonCtrl* m_spin;
};
