#pragma once
// Reads a panel file of any version for one restore: whether it loaded, then its windows in
// file order with their module and window names and, in newer files, their rectangles and links.

#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class PanelStateReaderImpl_Ver1;

class PanelStateReader
{
public:
    explicit PanelStateReader(const QString& path);
    virtual ~PanelStateReader();

    bool IsLoaded() const;
    bool Iterate();
    QString GetModuleName() const;
    QString GetWindowName() const;
    std::optional<QRect> GetWindowRect() const;
    // Maximised and/or minimised; neither in older files or for a normal window.
    Qt::WindowStates GetWindowState() const;
    // The window name of the quote table of the same panel the window follows; empty for none.
    QString GetLinkedTable() const;

private:
    std::shared_ptr<PanelStateReaderImpl_Ver1> m_impl;
};
