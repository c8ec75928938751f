#pragma once
// The export of the windows' styles as a theme file: the root "Q4Theme" holds "WindowStyles",
// each module's name with the GUID of its first window's stored style, and "ApplicationStyle",
// the current ribbon theme. A theme must give every module its style, so while any module has
// windows only in styles of their own, or none open, the user is told which modules and no file
// is written. Main thread only.

#include <QString>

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
    // Proposed in the user's documents folder, or in the home folder when there is none.
    static inline const QString kDefaultFileName = QStringLiteral("Motyw.q4theme");
    // A module's answer when none of its windows shows a stored style (or none is open).
    static constexpr int kNoNamedStyle = -2;

    ThemeExporter(IApplicationStyles& styles, std::vector<IGenericModule*> modules);

    // Fills the theme, asks for the file, writes it and tells the user where; false when
    // nothing was written.
    bool Export();
    // Fills the node with the modules' styles; false, after telling the user which modules
    // lack one, when any does.
    bool FillThemeWindowStyles(Settings& node);

private:
    IApplicationStyles& m_styles;
    const std::vector<IGenericModule*> m_modules;
};
