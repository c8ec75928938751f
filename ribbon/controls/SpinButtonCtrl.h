#pragma once
// A pair of small up and down arrow buttons that steps a number shown in another control, its
// buddy: attached to a buddy it takes the buddy's right end (the buddy gives up that width) and
// answers the Up and Down keys pressed in it. It holds no value of its own; the owner changes
// the buddy's number on Stepped. Held arrows repeat. Main thread only.

#include <QPointer>
#include <QWidget>

class QToolButton;

class SpinButtonCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 16;

    explicit SpinButtonCtrl(QWidget* parent = nullptr);

    // Moves to the buddy's right end, narrowing the buddy by the spin's width, and shows; null
    // detaches (hides the spin and leaves the buddy as it is).
    void SetBuddy(QWidget* buddy);
    QWidget* Buddy() const { return m_buddy; }

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    // +1 for the up arrow, −1 for the down arrow.
    void Stepped(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceArrows();

    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QWidget> m_buddy;
};
