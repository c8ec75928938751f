#pragma once
// The "Informuj o:" combo box of the alert properties: the arguments the alert's expressions
// use. Only navigation keys reach it, so typing never picks an argument by its first letter.
// An argument's name longer than the box ends in "…" and shows whole in the tooltip.

#include <QComboBox>

class AssociatedAlertComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit AssociatedAlertComboBox(QWidget* parent = nullptr);

    // Selects the first item with exactly that text; item 0 when none has it.
    void SelectByText(const QString& text);
    static bool IsPassedKey(int key);
    // The current text as the box draws it.
    QString ShownText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateToolTip();
};
