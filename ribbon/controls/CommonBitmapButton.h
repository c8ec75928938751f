#pragma once
// A flat button that shows one of the program's images, by id, centred (with its text beside it
// when it has one, the pair centred); greyed while the button is disabled. The popups' font and
// footer buttons. Main thread only.

#include "ribbon/controls/CustomDrawButton.h"

#include <QPixmap>

#include <cstdint>

class CommonBitmapButton : public CustomDrawButton
{
    Q_OBJECT

public:
    static constexpr int kImageSize = 16;
    static constexpr int kPadding = 3;
    static constexpr int kTextGap = 4;

    explicit CommonBitmapButton(std::uint32_t imageId, QWidget* parent = nullptr);

    std::uint32_t ImageId() const { return m_imageId; }
    // The image as it is drawn now: the disabled look while the button is disabled.
    QPixmap CurrentImage() const;
    QRect ImageRect() const;
    // Empty without text.
    QRect TextRect() const;

    QSize sizeHint() const override;

protected:
    void DrawFace(QPainter& painter) override;

private:
    std::uint32_t m_imageId;
    QIcon m_icon;
};
