#include "modulelibs/multidata/MultiDataModuleConsumer.h"

MultiDataModuleConsumer::MultiDataModuleConsumer()
    : WindowedConsumer({QStringLiteral("MultiData"), QStringLiteral(".q4md"),
                        QStringLiteral("Pliki danych wiązanych (*.q4md)|*.q4md"), QStringLiteral("Dane wiązane"),
                        QStringLiteral(".q5md"), QStringLiteral("danych wiązanych")})
{
}

bool MultiDataModuleConsumer::ShowNewMultiDataWindow(QWidget* view)
{
    return OpenNew(view, nullptr, QStringLiteral("ShowNewMultiDataWindow"), __LINE__);
}

void MultiDataModuleConsumer::OnThemeChanged()
{
    for (MultiDataWindow* window : Windows())
    {
        WindowStyleParams& style = window->StyleParams();
        if (std::shared_ptr<StyleBase> followed =
                StylesContainer::Instance().FindStyle(style.FollowedStyleId(), MultiDataWindow::kStyleType))
            style.Follow(followed);
        window->update();
    }
}
