#pragma once
// A check box that takes the place of a dialog's caption (a group box's title or a label's
// text) and a rounded frame round it and its panel: the check says whether the panel is in use.
// The owner paints the frame from its own paint event (DrawFrame) and hears every left-button
// release on the box through its ICheckBoxStaticEventsHandler. Main thread only.

#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <QRect>

class ICheckBoxStaticEventsHandler;
class QPainter;

class CheckBoxStaticCtrl : public QObject
{
    Q_OBJECT

public:
    // The id the check box carries as a child of the dialog.
    static constexpr int kSubCheckBoxId = 1122;
    // The box is this much wider and higher than its text.
    static constexpr int kTextExtraWidth = 20;
    static constexpr int kTextExtraHeight = 2;
    // How far the box sits from the frame's left edge, and the frame's corner radius.
    static constexpr int kBoxIndent = 8;
    static constexpr int kFrameRadius = 4;

    class SubCheckBox : public QCheckBox
    {
    public:
        SubCheckBox(CheckBoxStaticCtrl& owner, QWidget* parent);

    protected:
        void mouseReleaseEvent(QMouseEvent* event) override;
        void keyReleaseEvent(QKeyEvent* event) override;

    private:
        CheckBoxStaticCtrl& m_owner;
    };

    CheckBoxStaticCtrl() = default;
    ~CheckBoxStaticCtrl() override;

    // Puts the check box in place of the item, a child of the dialog: the box takes the item's
    // caption, font and place, the item keeps its children but loses its caption and its own
    // frame, and the frame runs round the item from then on (following its moves). False when
    // the item is not a child of the dialog or a box was made already.
    bool Create(QWidget& dialog, QWidget& item);
    void SetEventsHandler(ICheckBoxStaticEventsHandler* handler) { m_handler = handler; }

    void SetText(const QString& text);
    QString Text() const;
    bool IsChecked() const;
    void SetChecked(bool checked);

    // The rounded frame round the box and its panel, in the dialog's coordinates: the box sits
    // on its top edge, which runs through the middle of the box; below, it is the item's
    // rectangle.
    QRect FrameRect() const;
    void DrawFrame(QPainter& painter) const;

    SubCheckBox* CheckBox() const { return m_checkBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBox();
    void OnReleased();

    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_item;
    QPointer<SubCheckBox> m_checkBox;
    ICheckBoxStaticEventsHandler* m_handler = nullptr;
};
