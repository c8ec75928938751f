/*
 * Reads the oldest panel layout by loading the file into a settings tree under the panel root and
 * walking its unnamed first-level children, one per window. Each getter reads one named value of
 * the child the walk is on through CurrentValue, which gives empty text while there is no walk.
 */
#include "workspace/engine/PanelStateReaderImpl_Ver0.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "workspace/engine/DesktopFormat.h"

PanelStateReaderImpl_Ver0::PanelStateReaderImpl_Ver0(const QString& path)
{
    // Every layout of the panel file bears the same root: another one is a fault like damage.
    QString fault;
    m_loaded = m_tree.LoadFromFile(path, DesktopFormat::kPanelRoot, &fault);
    // The walk is created only on success, so for a file not loaded Iterate gives false and every
    // getter gives empty text.
    if (m_loaded)
        m_iterator = static_cast<const Settings&>(m_tree).IteratorUnnamed(1);
    else if (!fault.isEmpty())
        Log::WriteError(fault, QString::fromUtf8(AppPaths::kProductName),
                        QStringLiteral("PanelStateReaderImpl_Ver0::PanelStateReaderImpl_Ver0"), __LINE__);
}

bool PanelStateReaderImpl_Ver0::Iterate()
{
    return m_iterator && m_iterator->Iterate() != 0;
}

QString PanelStateReaderImpl_Ver0::GetModuleName() const
{
    return CurrentValue(DesktopFormat::kConsumerName);
}

QString PanelStateReaderImpl_Ver0::GetWindowName() const
{
    return CurrentValue(DesktopFormat::kWindowName);
}

std::optional<QRect> PanelStateReaderImpl_Ver0::GetWindowRect() const
{
    const std::optional<Rect> rect = Rect::FromString(CurrentValue(DesktopFormat::kRect));
    // Text that does not parse and an empty rectangle both give none.
    if (!rect || rect->IsEmpty())
        return std::nullopt;
    return rect->ToQRect();
}

Qt::WindowStates PanelStateReaderImpl_Ver0::GetWindowState() const
{
    bool ok = false;
    // Missing or non-numeric text fails toInt, so such a window reads as normal.
    const int flags = CurrentValue(DesktopFormat::kWindowState).toInt(&ok);
    if (!ok)
        return Qt::WindowNoState;
    // Only the states a panel keeps; anything else in the file is not ours.
    return Qt::WindowStates::fromInt(flags) & (Qt::WindowMinimized | Qt::WindowMaximized);
}

QString PanelStateReaderImpl_Ver0::GetLinkedTable() const
{
    return CurrentValue(DesktopFormat::kLinkedTable);
}

QString PanelStateReaderImpl_Ver0::CurrentValue(const QString& name) const
{
    if (!m_iterator)
        return {};
    return m_iterator->Node()[name].ToString();
}
