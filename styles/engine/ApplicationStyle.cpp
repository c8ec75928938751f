/*
 * Loads one theme from a settings file into a module-to-style-id map, a ribbon theme value and a
 * name, and later hands them to a host, which styles each module and the ribbon. LoadFromFile (or
 * the filling constructor) must run before Apply has anything to give. Loading only records where
 * the preview picture lies; GetPreview reads it on first call through mutable fields, so a const
 * method changes state.
 */
#include "styles/engine/ApplicationStyle.h"

#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/modules/IGenericModule.h"
#include "platform/settings/Settings.h"
#include "styles/engine/IApplicationStyleHost.h"
#include "styles/engine/StylesContainer.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

const QString ApplicationStyle::kRootName = QStringLiteral("Q4Theme");
const QString ApplicationStyle::kThemeKey = QStringLiteral("ApplicationStyle");
const QString ApplicationStyle::kWindowStylesKey = QStringLiteral("WindowStyles");

ApplicationStyle::ApplicationStyle(const QString& name, const QString& themeValue,
                                   std::map<QString, int> windowStyles)
    : m_themeValue(themeValue)
    , m_windowStyles(std::move(windowStyles))
    , m_name(name)
{
}

bool ApplicationStyle::LoadFromFile(const QString& path)
{
    Settings tree;
    QString fault;
    // A file that parses but lacks the window-styles node is refused too; then fault stays empty,
    // so the message below names the missing styles rather than a parse error.
    if (!tree.LoadFromFile(path, kRootName, &fault) || !tree.Exists(kWindowStylesKey))
    {
        Log::WriteWarning(QStringLiteral("Pominięto plik stylu aplikacji \"%1\": %2")
                              .arg(path, fault.isEmpty() ? QStringLiteral("nie ma w nim stylów okien.") : fault),
                          QStringLiteral("Style"), QStringLiteral("ApplicationStyle::LoadFromFile"), __LINE__);
        // Members are assigned only after this check, so a refused file leaves the object as it
        // was.
        UnreadFiles::Report(path, QStringLiteral("motyw pominięto w tym uruchomieniu; jego wybór zostaje w ustawieniach, "
                                                 "a plik bez zmian"));
        return false;
    }
    // Reads go through a const reference, so the const overloads of operator[] and the const
    // iterator are used.
    const Settings& constTree = tree;
    const StylesContainer& container = StylesContainer::Instance();
    std::map<QString, int> windowStyles;
    ConstSettingsIterator walk = constTree[kWindowStylesKey].Iterator(1);
    while (walk.Iterate())
    {
        // Each child's name is a module name and its value the style reference.
        const QString reference = walk.Node().ToString();
        const int styleId = container.FindStyleByGuidOrName(reference);
        // A reference not found still yields an entry with id 0, so Apply passes 0 to that module
        // instead of skipping it.
        if (styleId == 0)
            Log::WriteInfo(QStringLiteral("Styl aplikacji \"%1\": nie ma stylu \"%2\" dla modułu \"%3\"; moduł otrzyma "
                                          "styl domyślny.")
                               .arg(path, reference, walk.Name()),
                           QStringLiteral("Style"), QStringLiteral("ApplicationStyle::LoadFromFile"), __LINE__);
        // When a module name comes twice, the last value wins.
        windowStyles[walk.Name()] = styleId;
    }
    m_themeValue = constTree[kThemeKey].ToString();
    m_windowStyles = std::move(windowStyles);

    const QFileInfo file(path);
    QString previewName = m_themeValue;
    // Example: theme "Office2007;Black" in a file under folder D gives preview
    // D/Office2007_Black.png.
    previewName.replace(QLatin1Char(';'), QLatin1Char('_'));
    m_previewPath = file.dir().filePath(previewName + QStringLiteral(".png"));
    // A reload drops any picture read from the earlier file.
    m_preview = BlankPreview();

    // completeBaseName drops only the last suffix: "__Dark.q4theme" gives "Dark"; a name made only
    // of underscores ends up empty.
    QString name = file.completeBaseName();
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    m_name = name;
    return true;
}

void ApplicationStyle::Apply(IApplicationStyleHost& host, bool usersChoice) const
{
    // The map is ordered, so modules are styled in name order.
    for (const auto& [moduleName, styleId] : m_windowStyles)
    {
        if (IGenericModule* module = host.FindModule(moduleName))
            module->FindWindowStyle(styleId);
    }
    // A restore of the stored choice passes false, so the stored name is not rewritten.
    if (usersChoice)
        host.SetApplicationStyle(m_name);
    host.ApplyRibbonTheme(m_themeValue);
}

const QImage& ApplicationStyle::GetPreview() const
{
    // The path is cleared before the result is checked, so a missing or unreadable picture is
    // tried only once and later calls return the blank.
    if (!m_previewPath.isEmpty())
    {
        const QImage preview(m_previewPath);
        m_previewPath.clear();
        if (!preview.isNull() && preview.width() != 0)
            m_preview = preview;
    }
    return m_preview;
}

QImage ApplicationStyle::BlankPreview()
{
    // The blank is a fully transparent picture of the fixed preview size.
    QImage preview(kPreviewWidth, kPreviewHeight, QImage::Format_ARGB32);
    preview.fill(Qt::transparent);
    return preview;
}
