/*
 * Holds the alerts window through a guarded pointer and passes calls on to it. Once the panel has
 * deleted the widget, every call answers as though there were no window.
 */
#include "alerts/ui/AlertsInfoWindowLink.h"

AlertsInfoWindowLink::AlertsInfoWindowLink(AlertModule& module, IGenericModule* genericModule,
                                           AlertsInfoDlg::TabCaptionSetter tabCaption, ParentProvider parent)
    : m_module(module)
    , m_genericModule(genericModule)
    , m_tabCaption(std::move(tabCaption))
    , m_parent(std::move(parent))
{
}

AlertsInfoWindowLink::~AlertsInfoWindowLink()
{
    Destroy();
}

bool AlertsInfoWindowLink::Create(QWidget* parent)
{
    // A second Create keeps the existing window and reports success.
    if (m_window)
        return true;
    // An explicit parent takes precedence over the provider's.
    QWidget* host = parent ? parent : (m_parent ? m_parent() : nullptr);
    if (!host)
        return false;
    m_window = new AlertsInfoDlg(m_module, m_genericModule, m_tabCaption, host);
    // The window starts hidden; Show or a window file opens it.
    m_window->move(20, 20);
    m_window->hide();
    return true;
}

bool AlertsInfoWindowLink::IsVisible() const
{
    return m_window && m_window->Visible();
}

void AlertsInfoWindowLink::SetVisible(bool visible)
{
    if (!m_window)
        return;
    if (visible)
        m_window->Show();
    else
        m_window->Hide();
}

int AlertsInfoWindowLink::GetActiveTab() const
{
    // Without a window, neither tab counts as active.
    return m_window ? m_window->GetActiveTabNumber() : AlertsInfoDlg::kNeitherTab;
}

void AlertsInfoWindowLink::RedrawDefinedAlerts()
{
    if (m_window)
        m_window->OnDefinedAlertsChanged();
}

void AlertsInfoWindowLink::SerialiseState(Settings& node) const
{
    if (m_window)
        m_window->SerializeState(node);
}

void AlertsInfoWindowLink::SerialiseStateToQ5Format(Q5Settings& node) const
{
    if (m_window)
        m_window->SerializeStateToQ5Format(node);
}

void AlertsInfoWindowLink::UnserialiseState(const Settings& node, bool fromPanel)
{
    if (!m_window)
        return;
    m_window->UnSerializeState(node, fromPanel);
    // A window file opens the window.
    m_window->Show();
}

void AlertsInfoWindowLink::Destroy()
{
    // The window detaches the models' views as it goes.
    delete m_window.data();
}
