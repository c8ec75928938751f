#pragma once
// The export of the windows' styles as a theme file: the root "Q4Theme" holds "WindowStyles",
// each module's name with the GUID of its windows' first named style, and "ApplicationStyle",
// the current ribbon theme. A module whose windows have a style of their own or none open is
// left out of the file, and the user is told which, by the windows' names. Main thread only.

#include <QString>
#include <QStringList>

#include <vector>

class IApplicationStyles;
class IGenericModule;
class Settings;

class ThemeExporter
{
public:
    static inline const QString kRootName = QStringLiteral("Q4Theme");
    static inline const QString kFilter = QStringLiteral("Motywy (*.q4theme)|*.q4theme||");
    static inline const QString kExtension = QStringLiteral("q4theme");
    // Proposed in the user's documents folder.
    static inline const QString kDefaultFileName = QStringLiteral("Motyw.q4theme");

    ThemeExporter(IApplicationStyles& styles, std::vector<IGenericModule*> modules);

    // Asks for the file, writes the theme and tells the user where; false when nothing was written.
    bool Export();
    // Fills the node with the modules' styles; the names of the windows left out.
    QStringList FillThemeWindowStyles(Settings& node);
    // The kind of window a module shows, as the user knows it ("Chart" shows "Wykres").
    static QString WindowKindName(const QString& moduleName);

private:
    IApplicationStyles& m_styles;
    const std::vector<IGenericModule*> m_modules;
};
