#pragma once
// The face the condition and operator lists of a cloud alert side share: the chosen row's text
// centred on a plain field left of the drop-down button, in the dialog's font, and the focus
// back on the side's band once the list closes, so that the definition dialog stays the active
// module window. Subclasses say which colour the text takes. Main thread only.

#include <QComboBox>

class CloudAlertCentredComboBase : public QComboBox
{
    Q_OBJECT

public:
    // The drop-down button's width, left out of the text field.
    static constexpr int kButtonWidth = 17;
    // The text sits this much below the field's centre.
    static constexpr int kTextDrop = 2;

    explicit CloudAlertCentredComboBase(QWidget* parent = nullptr);

    // The field the text is drawn on, in the combo's coordinates.
    QRect TextArea() const;
    QColor FieldColor() const;
    virtual QColor TextColor() const = 0;

    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
