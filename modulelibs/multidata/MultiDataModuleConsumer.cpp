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
