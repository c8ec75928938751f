/*
 * Builds the theme list from the ".q4theme" files of a folder, or from one built-in theme when
 * none loads, sorts it by name and numbers each style with its position. A selection makes one
 * held style current and, when a host is set, applies it through the host. Each load replaces the
 * list and clears the current style, so a style has to be selected again after it. The indices set
 * on load are what SelectStyle takes and GetCurrentIndex returns.
 */
#include "styles/engine/ApplicationStylesContainer.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FolderNames.h"
#include "platform/base/Log.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/IApplicationStyleHost.h"
#include "styles/engine/StylesContainer.h"

#include <QDir>

#include <algorithm>

const QString ApplicationStylesContainer::kDefaultStyleName = QStringLiteral("Czarny");

namespace
{
// The built-in style's ribbon theme: the dark Office 2007 look the main frame starts with.
const QString kBuiltInTheme = QStringLiteral("Office2007;Black");
const QString kThemeExtension = QStringLiteral(".q4theme");
}

ApplicationStylesContainer::ApplicationStylesContainer(IApplicationStyleHost* host)
    : m_host(host)
{
}

bool ApplicationStylesContainer::LoadStyles()
{
    return LoadStyles(AppPaths::StyleFolder());
}

bool ApplicationStylesContainer::LoadStyles(const QString& folder)
{
    std::deque<std::shared_ptr<ApplicationStyle>> styles;
    const QDir dir(folder);
    // QDir of an empty string is the current directory, so an empty folder skips the scan rather
    // than reading the working directory.
    if (!folder.isEmpty())
    {
        for (const QFileInfo& file : FolderNames::MatchingEntries(dir, u"", kThemeExtension, QDir::Files, QDir::Name))
        {
            auto style = std::make_shared<ApplicationStyle>();
            // A file that fails is dropped here; LoadFromFile has already logged and reported it.
            if (style->LoadFromFile(file.filePath()))
                styles.push_back(style);
        }
    }
    // Only styles read from files count; the built-in style added below does not make the result
    // true.
    const bool loaded = !styles.empty();
    if (!loaded)
    {
        Log::WriteWarning(QStringLiteral("W folderze \"%1\" nie ma stylów aplikacji; użyto wbudowanego stylu \"%2\".")
                              .arg(folder, kDefaultStyleName),
                          QStringLiteral("Style"), QStringLiteral("ApplicationStylesContainer::LoadStyles"), __LINE__);
        styles.push_back(BuiltInStyle());
    }
    // stable_sort keeps the scan order of equal names, so if "Dark" and "_Dark" both load as
    // "Dark", the earlier one stays first and SelectStyleByName finds it. QString comparison is
    // case-sensitive.
    std::stable_sort(styles.begin(), styles.end(),
                     [](const auto& left, const auto& right) { return left->GetName() < right->GetName(); });
    // Indices equal positions after sorting, so SelectStyle(i) picks m_styles[i].
    for (int index = 0; index < int(styles.size()); ++index)
        styles[index]->SetIndex(index);
    m_styles = std::move(styles);
    // The old current style need not be in the new list, so it is dropped; GetCurrentIndex gives 0
    // until the next selection.
    m_current.reset();
    return loaded;
}

void ApplicationStylesContainer::GetStyles(std::deque<std::shared_ptr<ApplicationStyle>>& styles) const
{
    // The caller's deque is not cleared, and it shares the same style objects.
    styles.insert(styles.end(), m_styles.begin(), m_styles.end());
}

bool ApplicationStylesContainer::SelectStyle(int index)
{
    if (index < 0 || index >= int(m_styles.size()) || !m_styles[index])
        return false;
    Select(m_styles[index], true);
    return true;
}

void ApplicationStylesContainer::SelectStyleByName(const QString& name)
{
    if (m_styles.empty())
        return;
    const auto named = [&](const QString& wanted) {
        return std::find_if(m_styles.begin(), m_styles.end(),
                            [&](const auto& style) { return style->GetName() == wanted; });
    };
    auto found = named(name);
    // Example: stored name "Zielony" with no such file tries "Czarny", and when that is missing
    // too, the first style in name order.
    if (found == m_styles.end())
        found = named(kDefaultStyleName);
    Select(found == m_styles.end() ? m_styles.front() : *found, false);
}

void ApplicationStylesContainer::Select(const std::shared_ptr<ApplicationStyle>& style, bool usersChoice)
{
    m_current = style;
    // Without a host the style is only recorded as current.
    if (m_host)
        style->Apply(*m_host, usersChoice);
}

std::shared_ptr<ApplicationStyle> ApplicationStylesContainer::BuiltInStyle()
{
    const StylesContainer& container = StylesContainer::Instance();
    std::map<QString, int> windowStyles;
    // A module whose default style is missing from the container gets no entry, so Apply leaves it
    // alone, unlike a file theme, which records 0.
    for (const auto& [moduleName, guid] : DefaultStyles::WindowStyles(DefaultStyles::Look::Dark))
    {
        if (const int styleId = container.FindStyle(guid))
            windowStyles[moduleName] = styleId;
    }
    return std::make_shared<ApplicationStyle>(kDefaultStyleName, kBuiltInTheme, std::move(windowStyles));
}
