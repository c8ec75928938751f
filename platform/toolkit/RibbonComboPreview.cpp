#include "platform/toolkit/RibbonComboPreview.h"

#include "platform/toolkit/GalleryControl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

RibbonComboPreview::RibbonComboPreview(QComboBox& combo, GalleryControl& gallery)
    : QObject(&combo)
    , m_combo(combo)
    , m_gallery(&gallery)
{
    QAbstractItemView* list = combo.view();
    list->viewport()->installEventFilter(this);
    // The list's popup window: it hides however the list closes (a choice, Escape, a click outside).
    list->window()->installEventFilter(this);
    // The arrow keys move the list's current row; so does the pointer, which the filter sees too.
    connect(&combo, &QComboBox::highlighted, this, [this](int row) { Hover(row); });
}

RibbonComboPreview::~RibbonComboPreview()
{
    End();
}

void RibbonComboPreview::Apply()
{
    if (m_gallery)
        m_gallery->ApplyPreview();
}

bool RibbonComboPreview::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* list = m_combo.view();
    switch (event->type())
    {
    case QEvent::MouseMove:
        if (watched == list->viewport())
        {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = list->indexAt(point);
            Hover(list->viewport()->rect().contains(point) && index.isValid() ? index.row() : -1);
        }
        break;
    case QEvent::Leave:
        if (watched == list->viewport())
            Hover(-1);
        break;
    case QEvent::Hide:
        // The list hides before the combo box reports a chosen row: the end waits for the choice,
        // which ends the preview as applied, so only a list closed without one puts the value back.
        if (watched == list->window())
            QTimer::singleShot(0, this, [this] { End(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void RibbonComboPreview::Hover(int row)
{
    // Opening the list makes the committed row current, which previews nothing.
    if (m_gallery && m_combo.view()->isVisible())
        m_gallery->HoverItem(row);
}

void RibbonComboPreview::End()
{
    if (m_gallery)
        m_gallery->EndPreview();
}
