#pragma once
// The gallery under "Więcej opcji" of the statistics tab: one check box per view flag of the
// statistics window (its two panes and the three items of its overall bar), ticked while the
// flag is set. Ticking a box toggles its flag; the window follows at once. Main thread only.

#include "ribbon/galleries/IDynamicGalleryHelper.h"

#include <QString>

#include <functional>

class ISessionStatisticsModule;

class SessionStatisticsViewFlagsGallery : public IDynamicGalleryHelper
{
public:
    static constexpr int kItemWidth = 200;
    static constexpr int kItemHeight = 25;

    // module gives the module, null when there is none; without it the gallery stays as it is.
    explicit SessionStatisticsViewFlagsGallery(std::function<ISessionStatisticsModule*()> module);

    void Fill(DynamicGallery& gallery) override;
    void OnItemExecute(DynamicGallery& gallery, GalleryItem& item) override;

    // The caption of a flag's box; empty outside the five.
    static QString Caption(int flag);

private:
    std::function<ISessionStatisticsModule*()> m_module;
};
