#pragma once
// The value field of one side of a cloud alert: shows the hint "wartość" centred in grey until
// the user enters it, writes numbers with the precision of the chosen condition, and is framed
// by a flat line in the colour of the side's rounded frame (grey while disabled).

#include <QLineEdit>

class CloudAlertValue : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kId = 1372;
    static const QString kHint;

    explicit CloudAlertValue(QWidget* parent = nullptr);

    // A precision of -1 counts as 0.
    void SetValue(int precision, double value);
    bool ShowsHint() const { return text() == kHint; }
    QColor FrameColor() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateColour();
};
