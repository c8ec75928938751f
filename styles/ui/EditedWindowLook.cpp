#include "styles/ui/EditedWindowLook.h"

#include <QEvent>

namespace
{
// The palette's marks of the colours of the disabled group.
QPalette::ResolveMask DisabledMask()
{
    QPalette probe;
    probe.setResolveMask(0);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        probe.setBrush(QPalette::Disabled, static_cast<QPalette::ColorRole>(role), QBrush());
    return probe.resolveMask();
}
}

EditedWindowLook::EditedWindowLook(QWidget& window)
{
    Keep(window);
    // Each part too: a part does not take its disabled colours from the window's once the
    // window sets them, and one with colours of its own would not take them at all.
    for (QWidget* part : window.findChildren<QWidget*>())
    {
        if (!part->isWindow())
            Keep(*part);
    }
}

EditedWindowLook::~EditedWindowLook()
{
    for (const Part& part : m_parts)
    {
        if (part.widget)
            part.widget->removeEventFilter(this);
    }
    // The parts before the window, which they would take their colours from.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
        Restore(*part);
}

void EditedWindowLook::Keep(QWidget& widget)
{
    const QPalette palette = widget.palette();
    m_parts.push_back({&widget, palette,
                       widget.testAttribute(Qt::WA_SetPalette) ? palette.resolveMask() & DisabledMask() : 0});
    ShowAsEnabled(widget);
    widget.installEventFilter(this);
}

void EditedWindowLook::ShowAsEnabled(QWidget& widget)
{
    QPalette palette = widget.palette();
    bool same = true;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
    {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        if (palette.brush(QPalette::Disabled, colourRole) == palette.brush(QPalette::Active, colourRole))
            continue;
        palette.setBrush(QPalette::Disabled, colourRole, palette.brush(QPalette::Active, colourRole));
        same = false;
    }
    // Setting it again when nothing differs would only send another change.
    if (!same)
        widget.setPalette(palette);
}

void EditedWindowLook::Restore(const Part& part)
{
    if (!part.widget)
        return;
    QPalette palette = part.widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
    {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colourRole, part.before.brush(QPalette::Disabled, colourRole));
    }
    // Colours it did not set itself come from its parent again.
    palette.setResolveMask((palette.resolveMask() & ~DisabledMask()) | part.ownDisabled);
    part.widget->setPalette(palette);
}

bool EditedWindowLook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
    {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            ShowAsEnabled(*widget);
    }
    return QObject::eventFilter(watched, event);
}
