#pragma once
// A group box on a painted background: after InitTheme it draws its own frame and title (in its
// own text colour) and nothing behind them, instead of the style's box, so the owner's
// background shows through. Main thread only.

#include <QColor>
#include <QGroupBox>

class TransparentGroupBoxCtrl : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kTitleIndent = 6;

    explicit TransparentGroupBoxCtrl(const QString& title, QWidget* parent = nullptr);

    // From now on the box paints itself: its frame and title, no background.
    void InitTheme();
    bool IsThemed() const { return m_themed; }

    void SetTextColor(const QColor& color);
    QColor TextColor() const { return m_textColor; }

    // Where the own drawing puts the title and the frame (the frame's top edge runs through the
    // middle of the title).
    QRect TitleRect() const;
    QRect FrameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void KeepContentsUnderTitle();

    bool m_themed = false;
    QColor m_textColor = Qt::black;
};
