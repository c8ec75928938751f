/*
 * Paints the pane as StatusBarPane does, then centres the image for the source's state on top of
 * it. The tooltip and the state are read from the source on each call.
 */
#include "ribbon/statusbar/NotifyStatusBarPane.h"

#include "platform/ui/Images.h"
#include "ribbon/statusbar/INotifySource.h"

#include <QPainter>
#include <QStyle>

NotifyStatusBarPane::NotifyStatusBarPane(std::uint32_t id, INotifySource* source, QWidget* parent)
    : StatusBarPane(id, parent)
    , m_source(source)
{
}

const std::array<QPixmap, 3>& NotifyStatusBarPane::StateImages() const
{
    // Made once on first use and kept in the mutable optional, so that const getters can fill it.
    if (!m_images)
    {
        std::array<QPixmap, 3> images;
        for (std::size_t state = 0; state < images.size(); ++state)
            images[state] = Images::Instance().Icon(kStateImageIds[state]).pixmap(kImageSize, kImageSize);
        m_images = images;
    }
    return *m_images;
}

void NotifyStatusBarPane::SetSource(INotifySource* source)
{
    m_source = source;
    update();
}

QString NotifyStatusBarPane::GetSourceTooltip() const
{
    return m_source ? m_source->GetNotifyTooltip() : QString();
}

QPixmap NotifyStatusBarPane::GetStateImage() const
{
    if (m_source == nullptr)
        return {};
    const int state = m_source->GetNotifyState();
    // A state outside 0 to 2 draws no image, and only the pane's own drawing remains.
    if (state < 0 || state >= static_cast<int>(kStateImageIds.size()))
        return {};
    return StateImages()[static_cast<std::size_t>(state)];
}

void NotifyStatusBarPane::Draw(QPainter& painter, const QRect& rect) const
{
    StatusBarPane::Draw(painter, rect);
    const QPixmap image = GetStateImage();
    if (image.isNull())
        return;
    const QSize size = image.deviceIndependentSize().toSize();
    // alignedRect centres the image's logical size inside rect, so the image sits in the middle of
    // the pane whatever the pane's width.
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect), image);
}
