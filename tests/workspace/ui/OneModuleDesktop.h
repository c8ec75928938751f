/*
 * Gives panel save and restore tests a module registry with a single module, and a module whose
 * window files carry the window's title and nothing else. WindowFileModule writes the title as
 * UTF-8; on open it reads the whole file back, asks the virtual MakeWindow for a widget, then
 * titles, sizes and shows it, so subclasses can build other widgets from that same text.
 * OneModuleDesktop answers a lookup by name with that module when the name equals its
 * GetModuleName, and with null otherwise.
 */
#pragma once
// The modules of a desktop in which one module opens every window; the rest of a desktop's load
// and save does nothing. And such a module: its window files hold the window's text, and it
// reopens them as new windows of the size it gives.

#include "platform/modules/IGenericModule.h"
#include "tests/core/mediator/MediatorFakes.h"
#include "tests/support/ui/FakeModuleWnd.h"
#include "workspace/engine/IDesktopModules.h"

#include <QFile>

class WindowFileModule : public FakeModule<IGenericModule>
{
public:
    explicit WindowFileModule(QSize size = {200, 150})
        : FakeModule<IGenericModule>(QStringLiteral("Okna"), QStringLiteral(".okno"))
        , m_size(size)
    {
    }

    bool SaveWindowToFile(QWidget* window, const QString& path, int, bool) override
    {
        QFile file(path);
        // Fails when the file cannot be opened or the title is empty, since a write of zero bytes
        // is not greater than zero.
        return file.open(QIODevice::WriteOnly) && file.write(window->windowTitle().toUtf8()) > 0;
    }
    bool OpenWindowFromFile(QWidget* parent, const QString& path, bool) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The whole file is the title, passed unchanged to MakeWindow, which may parse it.
        const QString title = QString::fromUtf8(file.readAll());
        QWidget* window = MakeWindow(title, parent);
        window->setWindowTitle(title);
        // The size comes from the constructor, not from the file, so every reopened window gets
        // that one size.
        window->resize(m_size);
        window->show();
        return true;
    }

protected:
    virtual QWidget* MakeWindow(const QString& title, QWidget* parent) { return new FakeModuleWnd(this, nullptr, parent); }

private:
    QSize m_size;
};

class OneModuleDesktop : public IDesktopModules
{
public:
    explicit OneModuleDesktop(IGenericModule& module) : m_module(module) {}
    IGenericModule* GetModuleByName(const QString& name) const override
    {
        return name == m_module.GetModuleName() ? &m_module : nullptr;
    }
    void SerialiseModulesStates(Settings&) override {}
    void SerialiseModulesStatesToQ5Format(Q5Settings&) override {}
    void UnserialiseModulesStates(const Settings&, const Settings&) override {}
    void PostUnserialiseModulesStates(const Settings&, const Settings&, QWidget*) override {}
    void BeginDesktopLoad(const Settings&) override {}
    void EndDesktopLoad() override {}
    void AfterDesktopLoaded() override {}
    void NotifySessionLoaded(QWidget*) override {}
    bool IsQuoteTable(QWidget*) const override { return false; }
    QWidget* GetLinkedTable(QWidget*) const override { return nullptr; }
    bool LinkToTable(QWidget*, QWidget*) override { return false; }
    bool CanSavePanelSettingsToQ5Format() const override { return false; }
    bool SavePanelSettingsToQ5Format(Q5Settings&) override { return false; }

private:
    IGenericModule& m_module;
};
