#pragma once
// A flat button that shows the colour it holds as a swatch, followed by its text: the colour
// buttons of the "more options" popups. The colour is a colour reference (0x00BBGGRR); -1 holds
// no colour, shown as an empty swatch, as is any special value that is no colour. Main thread
// only.

#include "ribbon/controls/CustomDrawButton.h"

#include <QColor>

#include <optional>

class ButtonColor : public CustomDrawButton
{
    Q_OBJECT

public:
    static constexpr int kNoColor = -1;
    static constexpr int kSwatchSize = 14;
    static constexpr int kMargin = 3;

    explicit ButtonColor(const QString& text = {}, QWidget* parent = nullptr);

    void SetColor(int colorRef);
    int GetColor() const { return m_color; }
    // What the swatch is filled with; nothing leaves it empty.
    std::optional<QColor> SwatchColor() const;

    // Without text the swatch fills the button inside its margins; with text it is a square at
    // the left, the text to its right.
    QRect SwatchRect() const;
    QRect TextRect() const;

    QSize sizeHint() const override;

protected:
    void DrawFace(QPainter& painter) override;

private:
    int m_color = kNoColor;
};
