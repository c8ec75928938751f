/*
 * Builds a theme as a Settings tree, asks the user where to save it and writes it there.
 * FillThemeWindowStyles runs first and can stop the export before any dialog opens. It fills
 * "WindowStyles" with the GUID of each module's first named window style, and Export then adds the
 * ribbon theme name. Every way out of Export ends in a message to the user except a cancelled save
 * dialog.
 */
#include "core/app/ThemeExporter.h"

#include "core/app/IApplicationStyles.h"
#include "platform/base/AppPaths.h"
#include "platform/modules/IGenericModule.h"
#include "platform/settings/Settings.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"

#include <QDir>

#include <utility>

ThemeExporter::ThemeExporter(IApplicationStyles& styles, std::vector<IGenericModule*> modules)
    : m_styles(styles)
    , m_modules(std::move(modules))
{
}

bool ThemeExporter::FillThemeWindowStyles(Settings& node)
{
    QString withoutStyle;
    for (IGenericModule* module : m_modules)
    {
        // A module answering 0 is neither written nor listed, so it never blocks the export; any
        // other id is looked up as a GUID.
        const int styleId = module->GetFirstNamedWindowStyleId();
        if (styleId == kNoNamedStyle)
            withoutStyle += QStringLiteral("\n%1").arg(module->GetModuleName());
        else if (styleId != 0)
            node[module->GetModuleName()] = m_styles.GetStyleGuid(styleId);
    }
    // Each listed name starts with its own newline, so the message shows the heading and then one
    // module per line.
    if (withoutStyle.isEmpty())
        return true;
    DialogServices::ShowMessageBox(
        QString(), QStringLiteral("Moduły\n") + withoutStyle + QStringLiteral("\n posiadają styl własny bądź nie mają otwartego okna."),
        MB_OK);
    return false;
}

bool ThemeExporter::Export()
{
    Settings theme;
    if (!FillThemeWindowStyles(theme[QStringLiteral("WindowStyles")]))
        return false;
    theme[QStringLiteral("ApplicationStyle")] = m_styles.GetRibbonThemeName();
    const std::optional<QString> path =
        DialogServices::FileDialog()->GetSaveFileName({QStringLiteral("Eksportuj motyw"),
                                                       QDir(AppPaths::DocumentsOrHome()).filePath(kDefaultFileName),
                                                       kFilter, kExtension});
    // A cancelled dialog ends the export silently, with no message.
    if (!path)
        return false;
    // Only the messages show native separators; the file is saved under the path the dialog
    // returned.
    const QString shown = QDir::toNativeSeparators(*path);
    if (!theme.SaveToFile(*path, kRootName))
    {
        DialogServices::ShowMessageBox(QString(), QStringLiteral("Nie zapisano motywu w pliku \"%1\".").arg(shown),
                                       MB_OK | MB_ICONERROR);
        return false;
    }
    DialogServices::ShowMessageBox(QString(), QStringLiteral("Zapisano motyw w pliku \"%1\".").arg(shown),
                                   MB_OK | MB_ICONINFORMATION);
    return true;
}
