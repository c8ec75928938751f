#pragma once
// The base of the program's flat buttons that draw their own face (a colour swatch, an image):
// it paints the hot and pressed background the buttons share and leaves the face to the
// subclass. Main thread only.

#include <QAbstractButton>

class CustomDrawButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CustomDrawButton(QWidget* parent = nullptr);

    bool IsHot() const { return m_hot; }

protected:
    // The face inside the button's rectangle, after the background.
    virtual void DrawFace(QPainter& painter) = 0;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hot = false;
};
