#include "workspace/engine/SessionStateReaderImpl_Ver2.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "workspace/engine/DesktopFormat.h"

bool SessionStateReaderImpl_Ver2::Load(const QString& path)
{
    QString fault;
    m_desktopLost = false;
    if (LoadRoot(path, DesktopFormat::kSessionRoot, &fault))
    {
        // Every save writes the node, empty or not: a file without it lost its screens, and
        // reading it as an empty desktop would let the next save drop the windows its panel
        // folder still holds. The rest of the tree stays for the modules' states.
        if (Root()[DesktopFormat::kDesktopNode].IsValid())
            return true;
        m_desktopLost = true;
        fault = QStringLiteral("Plik pulpitu %1 nie zawiera węzła \"%2\" z listą ekranów.").arg(path, DesktopFormat::kDesktopNode);
    }
    else
    {
        // A file of the old layout bears the old root. Any other file fails that reading too, and
        // what is wrong with it is what the first reading found, so the second one says nothing.
        QString oldLayoutFault;
        if (LoadRoot(path, DesktopFormat::kDesktopNode, &oldLayoutFault))
            return true;
    }
    if (!fault.isEmpty())
        Log::WriteError(fault, QString::fromUtf8(AppPaths::kProductName),
                        QStringLiteral("SessionStateReaderImpl_Ver2::Load"), __LINE__);
    return false;
}

const Settings& SessionStateReaderImpl_Ver2::GetDesktopNode() const
{
    if (m_desktopLost)
        return Settings::InvalidVariable();
    const Settings& desktop = Root()[DesktopFormat::kDesktopNode];
    return desktop.IsValid() ? desktop : SessionStateReaderImpl_Ver1::GetDesktopNode();
}

const Settings& SessionStateReaderImpl_Ver2::GetConsumersNode() const
{
    const Settings& states = GetModulesStatesNode();
    return states.IsValid() ? states[DesktopFormat::kConsumersNode] : SessionStateReaderImpl_Ver1::GetConsumersNode();
}

const Settings& SessionStateReaderImpl_Ver2::GetModulesStatesNode() const
{
    return Root()[DesktopFormat::kModulesStatesNode];
}
