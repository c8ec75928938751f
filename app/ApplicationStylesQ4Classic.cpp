/*
 * Implements the standard edition's application styles. Window-style calls go straight to the
 * process-wide StylesContainer, while the application themes live in m_themes, which is given this
 * object as its host. The constructor registers the instance in s_instance and gives the main
 * styles gallery a source that lists each theme's name and preview. The destructor withdraws both,
 * but only while this object is still the registered one. The private host methods let theme
 * selection reach the mediator's modules, the global settings and the ribbon theme.
 */
#include "app/ApplicationStylesQ4Classic.h"

#include "core/mediator/AppMediator.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "ribbon/galleries/MainStylesGalleryCtrl.h"
#include "ribbon/themes/RibbonThemes.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StylesContainer.h"

#include <deque>
#include <vector>

namespace
{
// Null without the mediator or its global settings.
GlobalSettingsQ4Classic* GlobalSettings()
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? dynamic_cast<GlobalSettingsQ4Classic*>(mediator->GetGlobalSettingsObject()) : nullptr;
}
}

ApplicationStylesQ4Classic* ApplicationStylesQ4Classic::s_instance = nullptr;

ApplicationStylesQ4Classic::ApplicationStylesQ4Classic()
    : m_themes(this)
{
    // The most recently constructed instance is the one Instance returns.
    s_instance = this;
    // The source reads m_themes each time the gallery calls it, so themes loaded later appear too.
    MainStylesGalleryCtrl::SetStylesSource([this] {
        std::deque<std::shared_ptr<ApplicationStyle>> styles;
        m_themes.GetStyles(styles);
        std::vector<MainStylesGalleryCtrl::StylePreview> previews;
        for (const std::shared_ptr<ApplicationStyle>& style : styles)
            previews.push_back({style->GetName(), style->GetPreview()});
        return previews;
    });
}

ApplicationStylesQ4Classic::~ApplicationStylesQ4Classic()
{
    // An instance already replaced by a newer one leaves the registration and the gallery source
    // alone.
    if (s_instance != this)
        return;
    s_instance = nullptr;
    MainStylesGalleryCtrl::SetStylesSource(nullptr);
}

void ApplicationStylesQ4Classic::EnableFontConversion(bool enable)
{
    StyleBase::EnableFontConversion(enable);
}

bool ApplicationStylesQ4Classic::LoadStyles(const QString& folder, bool installed)
{
    return StylesContainer::Instance().LoadStyles(folder, installed);
}

bool ApplicationStylesQ4Classic::Unserialize(const Settings& styles)
{
    return StylesContainer::Instance().Unserialize(styles, false);
}

bool ApplicationStylesQ4Classic::SaveStyles(const QString& folder, bool removeStale)
{
    return StylesContainer::Instance().SaveStyles(folder, removeStale);
}

void ApplicationStylesQ4Classic::MakeAllRelatedStylesAsOwn()
{
    StylesContainer::Instance().MakeAllRelatedStylesAsOwn();
}

void ApplicationStylesQ4Classic::CopyRelatedStylesToOwn()
{
    StylesContainer::Instance().CopyRelatedStylesToOwn();
}

QString ApplicationStylesQ4Classic::GetStyleGuid(int styleId)
{
    return StylesContainer::Instance().GetStyleGuid(styleId);
}

bool ApplicationStylesQ4Classic::LoadApplicationThemes()
{
    // Themes are loaded before the stored name is looked up, so SelectStyleByName searches the
    // full list.
    m_themes.LoadStyles();
    const GlobalSettingsQ4Classic* globals = GlobalSettings();
    const QString stored = globals ? globals->GetApplicationStyleName() : QString();
    m_themes.SelectStyleByName(stored);
    const std::shared_ptr<ApplicationStyle> selected = m_themes.GetCurrentStyle();
    // Warns only when a name was stored and the selected theme carries a different name.
    if (!stored.isEmpty() && selected && selected->GetName() != stored)
        Log::WriteWarning(QStringLiteral("Motywu \"%1\" wybranego w ustawieniach nie ma w tym uruchomieniu; użyto motywu "
                                         "\"%2\", a wybór \"%1\" zostaje w ustawieniach.")
                              .arg(stored, selected->GetName()),
                          QString::fromUtf8(AppPaths::kProductName),
                          QStringLiteral("ApplicationStylesQ4Classic::LoadApplicationThemes"), __LINE__);
    // Logs the count of window styles, the count of themes, the selected theme's name and the
    // ribbon theme's name.
    Log::WriteInfo(QStringLiteral("Wczytano style okien (%1) i motywy aplikacji (%2); wybrany motyw \"%3\" (%4).")
                       .arg(StylesContainer::Instance().GetCount())
                       .arg(m_themes.GetCount())
                       .arg(selected ? selected->GetName() : QString(), GetRibbonThemeName()),
                   QString::fromUtf8(AppPaths::kProductName), QStringLiteral("ApplicationStylesQ4Classic::LoadApplicationThemes"),
                   __LINE__);
    // Always true, whatever was loaded.
    return true;
}

QString ApplicationStylesQ4Classic::GetRibbonThemeName()
{
    // The :: prefix calls the free function of the same name rather than this member, turning the
    // current ribbon theme index into its name.
    return ::GetRibbonThemeName(GetCurrentRibbonThemeIndex());
}

void ApplicationStylesQ4Classic::Release()
{
    StylesContainer::Release();
}

IGenericModule* ApplicationStylesQ4Classic::FindModule(const QString& moduleName)
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetModuleByName(moduleName) : nullptr;
}

void ApplicationStylesQ4Classic::SetApplicationStyle(const QString& name)
{
    // Without global settings the chosen name is not stored.
    if (GlobalSettingsQ4Classic* globals = GlobalSettings())
        globals->SetApplicationStyle(name);
}

// The theme value is mapped to an index first, and the free ::ApplyRibbonTheme works with that
// index; the :: keeps the call from recursing into this member.
void ApplicationStylesQ4Classic::ApplyRibbonTheme(const QString& themeValue)
{
    ::ApplyRibbonTheme(GetRibbonThemeIndex(themeValue));
}

ApplicationStylesQ4Classic* ApplicationStylesQ4Classic::Instance()
{
    return s_instance;
}
