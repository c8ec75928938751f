/*
 * Reads and writes the main window's position file: a normal rectangle and a maximised flag under
 * the window-position root. Loading runs only while no rectangle is held and falls back to
 * maximised. A rectangle that is read is moved back onto the nearest work area when neither of its
 * top corners lies on it. Saving first asks FileBackup::MayReplace, with IsPositionFile as its
 * test, and writes nothing when refused.
 */
#include "workspace/engine/MainWndPosition.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Settings.h"
#include "workspace/engine/DesktopFormat.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace
{
const QString kSavePlace = QStringLiteral("PulpitFrame::SaveWindowPosition");
const QString kLoadPlace = QStringLiteral("PulpitFrame::LoadWindowPosition");

QString ProductName()
{
    return QString::fromLatin1(AppPaths::kProductName);
}

bool IsPositionFile(const QString& path)
{
    Settings file;
    return file.LoadFromFile(path, DesktopFormat::kWindowPositionRoot);
}

// The area of the intersection, computed in 64 bits because the coordinates come from a file.
// Rectangles that only touch or lie apart give 0.
std::int64_t OverlapArea(const Rect& a, const Rect& b)
{
    const std::int64_t width = std::int64_t(std::min(a.right, b.right)) - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The squared distance between the nearest edges, 0 when the rectangles overlap or touch. Example:
// a = {0,0,100,100} and b with left 150 and top 130 give dx = 50 and dy = 30, so 2500 + 900 =
// 3400.
std::int64_t SquaredGap(const Rect& a, const Rect& b)
{
    const std::int64_t dx = std::max<std::int64_t>({0, std::int64_t(b.left) - a.right, std::int64_t(a.left) - b.right});
    const std::int64_t dy = std::max<std::int64_t>({0, std::int64_t(b.top) - a.bottom, std::int64_t(a.top) - b.bottom});
    return dx * dx + dy * dy;
}
}

void MainWndPosition::LoadWindowPosition(const QString& path, const std::vector<Rect>& workAreas)
{
    if (HasRect())
        return;
    // Maximised is the fallback when the file is missing or unreadable. A missing file is silent;
    // one that exists but fails to load is logged and reported.
    m_maximized = true;
    Settings file;
    QString fault;
    if (!file.LoadFromFile(path, DesktopFormat::kWindowPositionRoot, &fault))
    {
        if (!QFileInfo::exists(path))
            return;
        Log::WriteWarning(QStringLiteral("Pominięto plik położenia okna %1; okno otwiera się zmaksymalizowane. %2")
                              .arg(path, fault),
                          ProductName(), kLoadPlace, __LINE__);
        UnreadFiles::Report(path, QStringLiteral("okno programu otwarto zmaksymalizowane; plik zostanie zachowany jako "
                                                 "kopia z końcówką \".bak\", gdy położenie okna będzie zapisane"));
        return;
    }
    m_rect = file[DesktopFormat::kRect].ToRect();
    m_maximized = file[DesktopFormat::kMaximized].ToBool();
    if (HasRect())
        m_rect = FitToWorkAreas(m_rect, workAreas);
}

bool MainWndPosition::SaveWindowPosition(const QString& path, const Rect& normalRect, bool maximized)
{
    Log::WriteInfo(QStringLiteral("Zapisywanie stanu okna"), ProductName(), kSavePlace, __LINE__);
    if (!FileBackup::MayReplace(path, IsPositionFile, ProductName(), kSavePlace))
        return false;
    Settings file;
    file[DesktopFormat::kMaximized] = maximized;
    file[DesktopFormat::kRect] = normalRect;
    if (!file.SaveToFile(path, DesktopFormat::kWindowPositionRoot))
        return false;
    Log::WriteInfo(QStringLiteral("Zapisano stan okna"), ProductName(), kSavePlace, __LINE__);
    return true;
}

Rect MainWndPosition::FitToWorkAreas(const Rect& rect, const std::vector<Rect>& workAreas)
{
    const Rect* area = NearestWorkArea(rect, workAreas);
    // Left unchanged when no area is usable, or when either top corner lies in the nearest area;
    // right is exclusive, hence right - 1.
    if (!area || area->Contains(Point{rect.left, rect.top}) || area->Contains(Point{rect.right - 1, rect.top}))
        return rect;
    // A rectangle read from a file may span more than an int holds.
    const int width = static_cast<int>(std::min<std::int64_t>(std::int64_t(rect.right) - rect.left, area->Width()));
    const int height = static_cast<int>(std::min<std::int64_t>(std::int64_t(rect.bottom) - rect.top, area->Height()));
    // Example: area {0,0,1920,1080} and rect {-3000,100,-2000,700} give width 1000 and height 600.
    // Left is clamped from -3000 to 0 and top stays 100, so the result is {0,100,1000,700}.
    const int left = std::clamp(rect.left, area->left, area->right - width);
    const int top = std::clamp(rect.top, area->top, area->bottom - height);
    return Rect{left, top, left + width, top + height};
}

const Rect* MainWndPosition::NearestWorkArea(const Rect& rect, const std::vector<Rect>& workAreas)
{
    // Like the system's choice of the nearest monitor: the one the rectangle covers most, else
    // the closest.
    const Rect* nearest = nullptr;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = 0;
    for (const Rect& area : workAreas)
    {
        if (area.IsEmpty())
            continue;
        const std::int64_t overlap = OverlapArea(rect, area);
        const std::int64_t gap = SquaredGap(rect, area);
        // The greater overlap wins, and a gap decides only while no area overlaps at all. Equal
        // values keep the earlier area, so the first one listed wins ties.
        if (!nearest || overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap))
        {
            nearest = &area;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return nearest;
}
