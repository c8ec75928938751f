/*
 * Sets up the linked-data consumer on the windowed-consumer base. Every IAlertArgumentSource call
 * is forwarded unchanged to the InstrumentAlertArguments member, which does the tracking.
 */
#include "modulelibs/multidata/MultiDataModuleConsumer.h"

#include "modulelibs/multidata/MultiDataArguments.h"

#include <utility>

// The base receives the module's name strings and file types. m_alertArguments can use
// GetModuleName() because base classes are constructed before members.
MultiDataModuleConsumer::MultiDataModuleConsumer()
    : WindowedConsumer({QStringLiteral("MultiData"), QStringLiteral(".q4md"),
                        QStringLiteral("Pliki danych wiązanych (*.q4md)|*.q4md"), QStringLiteral("Dane wiązane"),
                        QStringLiteral(".q5md"), QStringLiteral("danych wiązanych")})
    , m_alertArguments(GetModuleName(), MultiDataArguments::Catalogue(),
                       InstrumentAlertArguments::Services::OfApplication())
{
}

bool MultiDataModuleConsumer::ShowNewMultiDataWindow(QWidget* view)
{
    // Opens a new window with a null second argument, passing this function's name and source
    // line.
    return OpenNew(view, nullptr, QStringLiteral("ShowNewMultiDataWindow"), __LINE__);
}

void MultiDataModuleConsumer::ShutDown()
{
    // Alert arguments stop following before the base's shutdown runs.
    m_alertArguments.StopFollowing();
    WindowedConsumer::ShutDown();
}

void MultiDataModuleConsumer::PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values)
{
    m_alertArguments.PublishArgumentValues(std::move(values));
}

void MultiDataModuleConsumer::NotifyArgumentDestroyed(const AlertExprArgDesc& argument)
{
    m_alertArguments.NotifyArgumentDestroyed(argument);
}

bool MultiDataModuleConsumer::IsArgumentValid(const AlertExprArgDesc& argument)
{
    return m_alertArguments.IsArgumentValid(argument);
}

bool MultiDataModuleConsumer::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    return m_alertArguments.AddArgumentUsage(argument);
}

void MultiDataModuleConsumer::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    m_alertArguments.RemoveArgumentUsage(argument);
}
