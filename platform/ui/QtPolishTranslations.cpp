/*
 * Installs Qt's Polish catalogue into the application once, and makes LANG Polish before the
 * application starts.
 */
#include "platform/ui/QtPolishTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

bool QtPolishTranslations::Install(QString* errorText)
{
    // The pointer turns null again once the translator is deleted along with the application, and
    // a later Install then loads the catalogue anew.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    QCoreApplication* application = QCoreApplication::instance();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    // With no application, no catalogue or a refused install, the unique_ptr deletes the
    // translator.
    if (application == nullptr
        || !translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator.get()))
    {
        if (errorText)
            *errorText = QStringLiteral("brak katalogu qtbase_pl.qm w %1").arg(folder);
        return false;
    }
    // From here the application owns the translator.
    translator->setParent(application);
    installed = translator.release();
    return true;
}

void QtPolishTranslations::PreferPolishLocale()
{
    if (!qEnvironmentVariable("LANG").startsWith(QLatin1String("pl")))
        qputenv("LANG", "pl_PL.UTF-8");
}
