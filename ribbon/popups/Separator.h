#pragma once
// The separator line of the popups: a horizontal line across the control, after its text when
// it has one (a section heading). The line runs at the middle of the control unless a line
// position puts it elsewhere. Main thread only.

#include <QWidget>

class Separator : public QWidget
{
    Q_OBJECT

public:
    // The window class the separators of the dialogs were made with; the control's object name.
    static constexpr const char* kClassName = "Kelvora_SeparatorWnd";
    static constexpr int kMiddle = -1;
    static constexpr int kTextGap = 4;

    explicit Separator(const QString& text = {}, QWidget* parent = nullptr);

    // The line's distance from the control's top; kMiddle puts it back at the middle. Positions
    // past the bottom draw the line on the last row.
    void SetLinePos(int pos);
    int LinePos() const { return m_linePos; }

    void SetText(const QString& text);
    QString Text() const { return m_text; }

    // Where the line is drawn: its row and where it starts and ends.
    int LineY() const;
    int LineStart() const;
    int LineEnd() const { return width() - 1; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_linePos = kMiddle;
};
