#include "core/app/ThemeExporter.h"

#include "core/app/IApplicationStyles.h"
#include "platform/base/AppPaths.h"
#include "platform/modules/IGenericModule.h"
#include "platform/settings/Settings.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"

#include <QDir>

#include <utility>

namespace
{
// A module whose windows have a style of their own or none open.
constexpr int kNoNamedStyle = -2;

struct KindName
{
    const char* module;
    const char* windows;
};

constexpr KindName kKindNames[] = {
    {"Chart", "Wykres"},
    {"Table", "Tabela notowań"},
    {"TransList", "Lista transakcji"},
    {"TransactionsMonitor", "Monitor transakcji"},
    {"Details", "Szczegóły"},
    {"Offers", "Oferty"},
    {"MultiData", "Dane wiązane"},
    {"FilesGenerator", "Pliki CSV"},
    {"Arkusz zlecen", "Arkusz zleceń"},
    {"SessionStatistics", "Statystyka sesji"},
    {"AlertModule", "Alerty"},
    {"CloudAlert", "Alerty w Chmurze"},
    {"CloudAlertModule", "Alerty w Chmurze"},
    {"KFL", "Formuły"},
};
}

ThemeExporter::ThemeExporter(IApplicationStyles& styles, std::vector<IGenericModule*> modules)
    : m_styles(styles)
    , m_modules(std::move(modules))
{
}

QString ThemeExporter::WindowKindName(const QString& moduleName)
{
    for (const KindName& kind : kKindNames)
    {
        if (moduleName == QString::fromUtf8(kind.module))
            return QString::fromUtf8(kind.windows);
    }
    return moduleName;
}

QStringList ThemeExporter::FillThemeWindowStyles(Settings& node)
{
    QStringList leftOut;
    for (IGenericModule* module : m_modules)
    {
        const int styleId = module->GetFirstNamedWindowStyleId();
        if (styleId == kNoNamedStyle)
            leftOut << WindowKindName(module->GetModuleName());
        else if (styleId != 0)
            node[module->GetModuleName()] = m_styles.GetStyleGuid(styleId);
    }
    leftOut.removeDuplicates();
    return leftOut;
}

bool ThemeExporter::Export()
{
    Settings theme;
    const QStringList leftOut = FillThemeWindowStyles(theme[QStringLiteral("WindowStyles")]);
    theme[QStringLiteral("ApplicationStyle")] = m_styles.GetRibbonThemeName();
    const std::optional<QString> path =
        DialogServices::FileDialog()->GetSaveFileName({QStringLiteral("Eksportuj motyw"),
                                                       QDir(AppPaths::DocumentsFolder()).filePath(kDefaultFileName),
                                                       kFilter, kExtension});
    if (!path)
        return false;
    const QString shown = QDir::toNativeSeparators(*path);
    if (!theme.SaveToFile(*path, kRootName))
    {
        DialogServices::ShowMessageBox(QString(), QStringLiteral("Nie zapisano motywu w pliku \"%1\".").arg(shown),
                                       MB_OK | MB_ICONERROR);
        return false;
    }
    QString text = QStringLiteral("Zapisano motyw w pliku \"%1\".").arg(shown);
    if (!leftOut.isEmpty())
        text += QStringLiteral("\n\nBez stylu okien, bo mają styl własny bądź nie mają otwartego okna:\n") +
                leftOut.join(QStringLiteral(", ")) + QLatin1Char('.');
    DialogServices::ShowMessageBox(QString(), text, MB_OK | MB_ICONINFORMATION);
    return true;
}
