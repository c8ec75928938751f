/*
 * Checks the helper that fills a gallery with the open quote tables and links the active details
 * window to the table chosen. The fixture starts the plugin mediator on a simulated feed and opens
 * two titled tables and a details window for the feed's first asset. The helper gets the table
 * consumer and a function returning the details window, which turns null once that window is
 * deleted. Each test fills the gallery first, as its popup would, then chooses through
 * OnItemExecute and checks the link, the mark and the window's asset.
 */
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/GalleryItem.h"
#include "ribbon/galleries/ConnectedTableGaleryHalper.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{
// Casts the global details consumer to the concrete class to reach ShowDetailsDlg and
// ActiveWindow.
auto* Details() { return static_cast<DetailsModuleConsumer*>(GetDetailsConsumer()); }

class ConnectedTableGaleryHalperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_tables.ShowNewTable(m_view.get()));
        ASSERT_TRUE(m_tables.ShowNewTable(m_view.get()));
        m_first = m_tables.Tables().at(0);
        m_second = m_tables.Tables().at(1);
        m_first->setWindowTitle(QStringLiteral("Pierwsza"));
        m_second->setWindowTitle(QStringLiteral("Druga"));
        const Asset asset = m_provider.GetAllAssets().front();
        // The details window shows the first asset the simulated provider offers.
        ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), &asset, 0));
        m_details = Details()->ActiveWindow();
    }
    void TearDown() override
    {
        // The view goes first, while the mediator is still set, and only then is the mediator
        // nullified.
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    // Fills the gallery as its popup opens: the captions of the items shown checked.
    QStringList Marked()
    {
        // Fill runs before reading, so the marks reflect the current link.
        m_helper.Fill(m_gallery);
        QStringList marked;
        for (int index = 0; index < m_gallery.GetItemCount(); ++index)
            if (m_gallery.IsItemChecked(*m_gallery.GetItem(index)))
                marked << m_gallery.GetItem(index)->GetCaption();
        return marked;
    }
    // Fills the gallery as its popup opens and chooses the item, as the user does.
    void Choose(std::uint32_t id)
    {
        m_helper.Fill(m_gallery);
        // Only the id matters to OnItemExecute here; the caption is left empty.
        GalleryItem item(id, QString());
        m_helper.OnItemExecute(m_gallery, item);
        // Events are processed so the work the choice leaves queued is done before the test checks
        // the link.
        QCoreApplication::processEvents();
    }
    static void SelectRow(QuoteTableWindow* table, int index)
    {
        // Selection goes by the row's id, not its index, in column 0; Redraw(false) follows before
        // the checks read the details window.
        table->Model().Select(table->Model().Rows().at(index).id, 0);
        table->Redraw(false);
    }

    TempHome m_home;
    SimFeedProvider m_provider;
    // Declared after m_provider so the mediator is built with a constructed provider.
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    TableModuleConsumer m_tables;
    QuoteTableWindow* m_first = nullptr;
    QuoteTableWindow* m_second = nullptr;
    // QPointer turns null when the window is deleted, so the helper's function then returns null
    // rather than a dangling pointer.
    QPointer<DetailsWindow> m_details;
    // Declared after m_tables and m_details, which it uses.
    ConnectedTableGaleryHalper m_helper{&m_tables, [this] { return m_details.data(); }};
    DynamicGallery m_gallery{nullptr, 33678};
};
}

TEST_F(ConnectedTableGaleryHalperTest, ListsTheTablesAndChecksTheConnectedOne)
{
    m_helper.Fill(m_gallery);
    // One item per open table, in the order they were opened.
    ASSERT_EQ(m_gallery.GetItemCount(), 2);
    EXPECT_EQ(m_gallery.GetItem(0)->GetCaption(), QStringLiteral("Pierwsza"));
    EXPECT_EQ(m_gallery.GetItem(1)->GetImageId(), ConnectedTableGaleryHalper::kTableImageId);
    EXPECT_EQ(Marked(), QStringList());

    // The first table too: its item shows the mark.
    Choose(m_gallery.GetItem(0)->GetID());
    EXPECT_EQ(Marked(), QStringList{QStringLiteral("Pierwsza")});
    Choose(m_gallery.GetItem(1)->GetID());
    EXPECT_EQ(Marked(), QStringList{QStringLiteral("Druga")});
}

TEST_F(ConnectedTableGaleryHalperTest, ConnectedWindowFollowsTheTablesSelection)
{
    SelectRow(m_first, 2);
    // Id 1 is the first table's item, so this links the first table.
    Choose(1);
    ASSERT_TRUE(m_first->Connections().IsConnected(m_details));
    // Once linked, the window shows the table's selected row, row 2.
    EXPECT_EQ(m_details->GetAsset(), m_first->Model().Rows().at(2).asset);

    SelectRow(m_first, 3);
    EXPECT_EQ(m_details->GetAsset(), m_first->Model().Rows().at(3).asset);
    // The other table's selection does not move it.
    SelectRow(m_second, 4);
    EXPECT_EQ(m_details->GetAsset(), m_first->Model().Rows().at(3).asset);
}

TEST_F(ConnectedTableGaleryHalperTest, ChoosingMovesTheConnectionAndTheSameTableDisconnects)
{
    Choose(1);
    // Choosing another table moves the link; no window stays linked to two tables.
    Choose(2);
    EXPECT_FALSE(m_first->Connections().IsConnected(m_details));
    EXPECT_TRUE(m_second->Connections().IsConnected(m_details));

    // The second choice of the marked table unlinks the window, and the mark goes with the link.
    Choose(2);
    EXPECT_FALSE(m_second->Connections().IsConnected(m_details));
    EXPECT_FALSE(m_first->Connections().IsConnected(m_details));
    EXPECT_EQ(Marked(), QStringList());
}

TEST_F(ConnectedTableGaleryHalperTest, TheMarkGoesWithTheLinkedTable)
{
    Choose(1);
    ASSERT_EQ(Marked(), QStringList{QStringLiteral("Pierwsza")});
    // Deleting the linked table drops its item and its mark; the remaining table becomes item 0.
    delete m_first;
    m_first = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(Marked(), QStringList());
    ASSERT_EQ(m_gallery.GetItemCount(), 1);
    EXPECT_EQ(m_gallery.GetItem(0)->GetCaption(), QStringLiteral("Druga"));
}

TEST_F(ConnectedTableGaleryHalperTest, WithoutTheWindowOrTheItemNothingIsConnected)
{
    // An id beyond the list, and the id no item has.
    Choose(5);
    // 5 lies past the two items and 0 belongs to no item, so neither makes a link.
    Choose(0);
    EXPECT_TRUE(m_first->Connections().Windows().empty());
    EXPECT_TRUE(m_second->Connections().Windows().empty());

    // The window closes between the choice and the table's turn.
    m_helper.Fill(m_gallery);
    GalleryItem item(1, QString());
    m_helper.OnItemExecute(m_gallery, item);
    // The window is deleted before the queued link runs, so the helper's function returns null and
    // no table is linked.
    delete m_details.data();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_first->Connections().Windows().empty());

    // No active window: an empty gallery.
    m_helper.Fill(m_gallery);
    // With the details window gone, Fill adds no items.
    EXPECT_EQ(m_gallery.GetItemCount(), 0);
}

TEST_F(ConnectedTableGaleryHalperTest, ItemsShowTheirLabelsWhole)
{
    m_first->setWindowTitle(QStringLiteral("Tabela notowań Śląski Bank Rolniczy obligacje 03/28"));
    m_helper.Fill(m_gallery);
    ASSERT_EQ(m_gallery.GetItemCount(), 2);
    const QSize size = m_gallery.GetItemSize();
    // The gallery must be at least one item wide.
    EXPECT_GE(m_gallery.GetWidth(), size.width());
    const GalleryItem& item = *m_gallery.GetItem(0);
    // Drawn at its size, the item shows what it shows with room to spare.
    const auto drawn = [&](int width) {
        QImage image(width, size.height(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        item.Draw(painter, m_gallery, QRect(0, 0, width, size.height()), GalleryItemState());
        painter.end();
        return image.copy(0, 0, size.width(), size.height());
    };
    // Equal images show the label is drawn whole at the item's own width.
    EXPECT_EQ(drawn(size.width()), drawn(size.width() * 2));
}
