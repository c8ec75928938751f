#include "app/ClassicEditionSetup.h"
#include "core/app/Quorvanta4App.h"
#include "platform/base/AppPaths.h"
#include "platform/base/QtMessagesToLog.h"
#include "platform/ui/QtPolishTranslations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before anything else, so that a normal start prints nothing on the terminal: what Qt and
    // the program's categories say waits for the log and goes there.
    const QtMessagesToLog messages;
    // Module windows overlap and are raised and moved in the same turn; Qt's copied moves would
    // leave a moved window painting over the ones raised above it.
    qputenv("QT_NO_FAST_MOVE", "1");
    QtPolishTranslations::PreferPolishLocale();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppPaths::kProductName));
    QApplication::setOrganizationName(QStringLiteral("Kelvora"));

    Quorvanta4App app(MakeClassicEditionSetup(), QApplication::arguments().mid(1));
    if (!app.InitInstance())
        return app.ExitInstance();
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
