/*
 * Keeps a module library's default display style id in that library's own settings files. The id
 * lives under the DefaultStyleId key of the current settings node. OnStyleChanged writes it there
 * only after the styles container confirms a style with that id and the group's own kind.
 * GetDefaultStyleId reads the id back and gives StyleBase::kOwnStyleId when the key is absent.
 * DefaultStyle turns kOwnStyleId into null and any other id into a container lookup, which is null
 * once that style is gone.
 */
#include "app/ModuleStyleSettingsGroupQ4Classic.h"

#include "core/settings/GeneralSettingsGroupBase.h"
#include "platform/base/Log.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StylesContainer.h"

#include <utility>

namespace
{
const QString kDefaultStyleId = QStringLiteral("DefaultStyleId");
}

ModuleStyleSettingsGroupQ4Classic::ModuleStyleSettingsGroupQ4Classic(unsigned groupId, StyleType styleKind, QString folder,
                                                                     QString extension)
    : m_groupId(groupId)
    , m_styleKind(styleKind)
    , m_folder(std::move(folder))
    , m_extension(std::move(extension))
{
}

QString ModuleStyleSettingsGroupQ4Classic::GetSettingsFilePath(bool current) const
{
    // Example: with extension ".abc" the two candidates are current_default.abc and
    // base_default.abc in m_folder; GenerateSettingsFilePath picks between them by current.
    return GenerateSettingsFilePath(current, m_folder, QStringLiteral("current_default") + m_extension,
                                    QStringLiteral("base_default") + m_extension);
}

void ModuleStyleSettingsGroupQ4Classic::BuildParameters(GeneralSettingsGroupBase& target, bool fromCurrent)
{
    // The group only hands over the loaded node and adds no parameters of its own.
    target.SetSettingsSourceNode(LoadParametersNode(fromCurrent));
}

void ModuleStyleSettingsGroupQ4Classic::OnStyleChanged(int, int styleId)
{
    // The styleKind argument is ignored: the lookup always uses m_styleKind, so an id is accepted
    // only as a style of this library's kind.
    if (!StylesContainer::Instance().FindStyle(styleId, m_styleKind))
    {
        Log::WriteWarning(QStringLiteral("Styl %1 nie jest zapisanym stylem; domyślny styl modułu \"%2\" bez zmian.")
                              .arg(styleId)
                              .arg(m_folder),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("ModuleStyleSettingsGroupQ4Classic::OnStyleChanged"),
                          __LINE__);
        return;
    }
    const std::shared_ptr<Settings> node = LoadCurrentSettingsNode();
    (*node)[kDefaultStyleId] = static_cast<std::int32_t>(styleId);
    SaveCurrentSettingsNode(*node);
}

int ModuleStyleSettingsGroupQ4Classic::GetDefaultStyleId() const
{
    const std::shared_ptr<Settings> node = LoadCurrentSettingsNode();
    return node->Exists(kDefaultStyleId) ? std::as_const(*node)[kDefaultStyleId].ToInt() : StyleBase::kOwnStyleId;
}

std::shared_ptr<StyleBase> ModuleStyleSettingsGroupQ4Classic::DefaultStyle() const
{
    // Without a choice of the user the library's windows take the theme's style.
    const int id = GetDefaultStyleId();
    return id == StyleBase::kOwnStyleId ? nullptr : StylesContainer::Instance().FindStyle(id, m_styleKind);
}
