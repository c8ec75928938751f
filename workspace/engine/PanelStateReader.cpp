/*
 * Every call is forwarded to one PanelStateReaderImpl_Ver1 built from the path in the constructor.
 * That object holds the loaded file and the walk over its windows, so each getter answers for the
 * window the last Iterate stepped to.
 */
#include "workspace/engine/PanelStateReader.h"

#include "workspace/engine/PanelStateReaderImpl_Ver1.h"

PanelStateReader::PanelStateReader(const QString& path)
    : m_impl(std::make_shared<PanelStateReaderImpl_Ver1>(path))
{
}

PanelStateReader::~PanelStateReader() = default;

bool PanelStateReader::IsLoaded() const
{
    return m_impl->IsLoaded();
}

bool PanelStateReader::Iterate()
{
    return m_impl->Iterate();
}

QString PanelStateReader::GetModuleName() const
{
    return m_impl->GetModuleName();
}

QString PanelStateReader::GetWindowName() const
{
    return m_impl->GetWindowName();
}

Qt::WindowStates PanelStateReader::GetWindowState() const
{
    return m_impl->GetWindowState();
}

std::optional<QRect> PanelStateReader::GetWindowRect() const
{
    return m_impl->GetWindowRect();
}

QString PanelStateReader::GetLinkedTable() const
{
    return m_impl->GetLinkedTable();
}
