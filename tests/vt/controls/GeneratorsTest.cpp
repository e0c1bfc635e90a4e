/*
 * Exercises the generators that fill a StackPanel or a ViewGrid with widgets made from view
 * descriptors, item collections or view sources. LabelFactory and Make turn an item into a QLabel
 * with a telling text, and Texts reads the panel's children back, so one comparison checks number,
 * order and content together. The collection cases attach a source, change it and look at the
 * panel straight after, without running an event loop, so a generator has to act within the change
 * notification. The grid cases check cells and row and column sizing as well, which follow from
 * span and size policy.
 */
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/Populator.h"
#include "vt/controls/PopulatorStackPanel.h"
#include "vt/controls/Templator.h"
#include "vt/controls/TemplatorStackPanel.h"
#include "vt/controls/ViewGrid.h"
#include "vt/controls/ViewStackPanel.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/ObservableCollection.h"
#include "vt/lib/SortedObservableCollection.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Common::ViewModels::ViewDescriptor;
using Common::Views::IViewFactory;
using Common::Views::IViewSource;

// Makes a label "<prefix><view type>" per view; view type 0 makes none.
class LabelFactory : public Common::Views::ViewFactory
{
public:
    explicit LabelFactory(QString prefix = QStringLiteral("view ")) : m_prefix(std::move(prefix)) {}

    using ViewFactory::CreateView;
    // Works in three steps: record the call, refuse type 0 with null, otherwise make an unparented
    // label. Type 5 with the default prefix gives "view 5".
    QWidget* CreateView(std::int32_t viewType, Lib::INotifyPropertyChanged* viewModel) override
    {
        // Counted before the type is looked at, so a request for type 0 counts although it makes
        // no widget.
        ++calls;
        lastViewModel = viewModel;
        if (viewType == 0)
            return nullptr;
        auto* label = new QLabel(m_prefix + QString::number(viewType));
        // The policy is read at creation: changing it later affects labels made from then on and
        // leaves existing ones as they are.
        label->setSizePolicy(policy);
        return label;
    }

    int calls = 0;
    Lib::INotifyPropertyChanged* lastViewModel = nullptr;
    QSizePolicy policy{QSizePolicy::Preferred, QSizePolicy::Preferred};

private:
    QString m_prefix;
};

// The texts of the panel's children, in order.
std::vector<std::string> Texts(const StackPanel& panel)
{
    std::vector<std::string> texts;
    for (QWidget* child : panel.Children())
    {
        // A child that is no QLabel becomes "?" instead of being skipped, so the positions in the
        // result still match those in the panel.
        auto* label = qobject_cast<QLabel*>(child);
        texts.push_back(label ? label->text().toStdString() : "?");
    }
    return texts;
}

using Strings = std::vector<std::string>;

TEST(PopulatorTest, FillsOnceDescriptorsAndFactoryAreSet)
{
    StackPanel panel;
    // This child shows the moment of filling: it stays while there are descriptors but no factory,
    // and goes once both are set.
    panel.AddChild(new QLabel(QStringLiteral("placeholder")));
    Lib::Notifier vm;
    Populator::SetItemsSource(panel, Populator::Descriptors{{3, &vm}, {5, nullptr}, {0, nullptr}});
    EXPECT_EQ(Texts(panel), Strings{"placeholder"});

    LabelFactory factory;
    Populator::SetViewFactory(panel, &factory);
    EXPECT_EQ(Texts(panel), (Strings{"view 3", "view 5"}));
    // Three descriptors were asked for but two children exist: the null returned for type 0 is
    // left out of the panel.
    EXPECT_EQ(factory.calls, 3);
    EXPECT_EQ(Populator::GetViewFactory(panel), &factory);
    ASSERT_TRUE(Populator::GetItemsSource(panel).has_value());
    EXPECT_EQ(Populator::GetItemsSource(panel)->front().viewModel, &vm);

    // A new list of descriptors replaces the views.
    Populator::SetItemsSource(panel, Populator::Descriptors{{7, nullptr}});
    EXPECT_EQ(Texts(panel), Strings{"view 7"});

    LabelFactory other(QStringLiteral("other "));
    // Given both through the constructor, the panel has its views at once, with no setter call.
    PopulatorStackPanel made({{1, nullptr}, {2, nullptr}}, &other);
    EXPECT_EQ(Texts(made), (Strings{"other 1", "other 2"}));
}

// Shared set-up for panels that follow a collection. m_items is declared after m_panel and so is
// destroyed first, while the panel may still have it as its source.
class TemplatorTest : public ::testing::Test
{
protected:
    static QWidget* Make(const std::string& item) { return new QLabel(QString::fromStdString(item)); }

    TemplatorStackPanel m_panel;
    Lib::ObservableCollection<std::string> m_items;
};

TEST_F(TemplatorTest, WithoutATemplateThePanelStaysEmpty)
{
    m_panel.AddChild(new QLabel(QStringLiteral("old")));
    m_items.Add("a");
    // Attaching a source clears the panel even though no template can make the new views: "old"
    // goes and nothing takes its place.
    Templator<std::string>::SetItemsSource(m_panel, &m_items);
    EXPECT_EQ(Texts(m_panel), Strings{});
    m_items.Add("b"); // nothing to make it with
    EXPECT_EQ(Texts(m_panel), Strings{});

    // A template set late makes views for the collection as it now stands, so "b", added while
    // there was no template, appears too.
    Templator<std::string>::SetDataTemplate(m_panel, &Make);
    EXPECT_EQ(Texts(m_panel), (Strings{"a", "b"}));
}

TEST_F(TemplatorTest, FollowsAddsRemovesAndResets)
{
    m_items.Add("in 1");
    m_items.Add("in 4");
    Templator<std::string>::SetDataTemplate(m_panel, &Make);
    Templator<std::string>::SetItemsSource(m_panel, &m_items);
    EXPECT_EQ(Templator<std::string>::GetItemsSource(m_panel), &m_items);
    EXPECT_EQ(Texts(m_panel), (Strings{"in 1", "in 4"}));

    // Positions count the item just added: "in 2" goes to index 1 and pushes "in 4" to 2, where
    // "in 3" is then inserted before it.
    m_items.Insert(1, "in 2");
    m_items.Insert(2, "in 3");
    EXPECT_EQ(Texts(m_panel), (Strings{"in 1", "in 2", "in 3", "in 4"}));

    m_items.RemoveAt(0);
    EXPECT_EQ(Texts(m_panel), (Strings{"in 2", "in 3", "in 4"}));

    m_items.Clear();
    EXPECT_EQ(Texts(m_panel), Strings{});
    // An add after Clear shows that the reset empties the panel without ending the subscription.
    m_items.Add("bus");
    EXPECT_EQ(Texts(m_panel), Strings{"bus"});
}

TEST_F(TemplatorTest, FollowsASortedListsInsertsUpdatesAndRemovals)
{
    Lib::SortedObservableCollection<std::string> sorted;
    for (const char* name : {"Bass", "Drums", "Vocals"})
        sorted.Add(name);
    Templator<std::string>::SetDataTemplate(m_panel, &Make);
    Templator<std::string>::SetItemsSource(m_panel, &sorted);
    // The list picks the position itself, here index 2 between "Drums" and "Vocals", and the panel
    // has to insert there rather than append.
    sorted.Add("Guitar");
    EXPECT_EQ(Texts(m_panel), (Strings{"Bass", "Drums", "Guitar", "Vocals"}));
    // The new value comes first, then the index. "Drums 2" still sorts between "Bass" and
    // "Guitar", so the view is replaced at its old place.
    sorted.UpdateAt("Drums 2", 1);
    EXPECT_EQ(Texts(m_panel), (Strings{"Bass", "Drums 2", "Guitar", "Vocals"}));
    sorted.RemoveUnique("Guitar");
    EXPECT_EQ(Texts(m_panel), (Strings{"Bass", "Drums 2", "Vocals"}));
}

TEST_F(TemplatorTest, UnsettingTheSourceStopsFollowingAndKeepsTheViews)
{
    m_items.Add("a");
    Templator<std::string>::SetDataTemplate(m_panel, &Make);
    Templator<std::string>::SetItemsSource(m_panel, &m_items);
    // Null detaches the panel from the collection but leaves the views made so far, so the later
    // "b" must not show.
    Templator<std::string>::SetItemsSource(m_panel, nullptr);
    m_items.Add("b");
    EXPECT_EQ(Texts(m_panel), Strings{"a"});
    // Still the stored source: setting it again changes nothing.
    Templator<std::string>::SetItemsSource(m_panel, &m_items);
    m_items.Add("c");
    EXPECT_EQ(Texts(m_panel), Strings{"a"});

    Lib::ObservableCollection<std::string> other;
    other.Add("x");
    // A source different from the stored one is taken: the left-over "a" is cleared and the new
    // collection's views are made.
    Templator<std::string>::SetItemsSource(m_panel, &other);
    EXPECT_EQ(Texts(m_panel), Strings{"x"});
}

TEST_F(TemplatorTest, APanelGoneIsLeftAlone)
{
    // Captured by reference in the template, so it is declared before the panel and outlives it.
    int made = 0;
    auto panel = std::make_unique<TemplatorStackPanel>();
    Templator<std::string>::SetDataTemplate(*panel,
                                            [&made](const std::string& item)
                                            {
                                                ++made;
                                                return Make(item);
                                            });
    Templator<std::string>::SetItemsSource(*panel, &m_items);
    m_items.Add("before");
    ASSERT_EQ(made, 1);
    // The collection outlives the panel here. The next Add still notifies its subscribers, and a
    // handler left behind would raise the count to 2.
    panel.reset();
    m_items.Add("after");
    EXPECT_EQ(made, 1) << "the panel's generator went with it: no view is made for a panel that is gone";
}

// A view source with its own factory, as an open device's controller is one.
class FakeSource : public IViewSource
{
public:
    // Keeps a reference to the factory, which therefore has to outlive the source; the test
    // declares its factories before the collection of sources.
    FakeSource(LabelFactory& factory, std::int32_t viewType) : m_factory(factory), m_viewType(viewType) {}
    IViewFactory& ViewFactory() const override { return m_factory; }
    // The return type is fully qualified because the method's own name hides the type
    // ViewDescriptor inside this class.
    Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return {m_viewType, nullptr}; }

private:
    LabelFactory& m_factory;
    std::int32_t m_viewType;
};

TEST(FabricatorTest, EachSourceMakesItsViewWithItsOwnFactory)
{
    LabelFactory left(QStringLiteral("left ")), right(QStringLiteral("right "));
    Lib::ObservableCollection<std::shared_ptr<IViewSource>> sources;
    FabricatorStackPanel panel;
    panel.AddChild(new QLabel(QStringLiteral("kept until a source arrives")));
    // Null on a panel without a source leaves its existing children alone; the first real source
    // below clears them.
    panel.SetItemsSource(nullptr);
    EXPECT_EQ(Texts(panel), Strings{"kept until a source arrives"});

    sources.Add(std::make_shared<FakeSource>(left, 1));
    panel.SetItemsSource(&sources);
    EXPECT_EQ(Fabricator::GetItemsSource(panel), &sources);
    EXPECT_EQ(Texts(panel), Strings{"left 1"});

    sources.Add(std::make_shared<FakeSource>(right, 2));
    // Inserting at 0 must put "right 3" ahead of the views already there, although its source came
    // last.
    sources.Insert(0, std::make_shared<FakeSource>(right, 3));
    EXPECT_EQ(Texts(panel), (Strings{"right 3", "left 1", "right 2"}));

    sources.RemoveAt(1);
    EXPECT_EQ(Texts(panel), (Strings{"right 3", "right 2"}));

    sources.Clear();
    EXPECT_EQ(Texts(panel), Strings{});
}

TEST(ViewStackPanelTest, MakesItsViewsAndRemakesAChangedOne)
{
    LabelFactory factory;
    ViewStackPanel panel;
    panel.AddView(10);
    // The reference is used long after the next AddView, so adding a view must leave earlier
    // makers valid.
    ViewMaker& second = panel.AddView(20);
    panel.AddView(30);
    EXPECT_EQ(Texts(panel), Strings{});

    panel.SetViewFactory(&factory);
    EXPECT_EQ(Texts(panel), (Strings{"view 10", "view 20", "view 30"}));
    EXPECT_EQ(factory.calls, 3);
    EXPECT_EQ(factory.lastViewModel, nullptr);
    panel.SetViewFactory(&factory); // the same factory: nothing
    EXPECT_EQ(factory.calls, 3);

    // Remakes this one view in its place: the call count goes from 3 to 4, and setting 21 again
    // adds nothing.
    second.SetViewType(21);
    EXPECT_EQ(Texts(panel), (Strings{"view 10", "view 21", "view 30"}));
    EXPECT_EQ(qobject_cast<QLabel*>(second.Element())->text(), QStringLiteral("view 21"));
    second.SetViewType(21);
    EXPECT_EQ(factory.calls, 4);

    // Showing the panel makes every view anew, in place.
    panel.show();
    // Four calls so far plus one for each of the three views gives 7.
    EXPECT_EQ(factory.calls, 7);
    EXPECT_EQ(Texts(panel), (Strings{"view 10", "view 21", "view 30"}));
}

TEST(ViewGridTest, PlacesViewsAndSizesTheirRowsAndColumns)
{
    LabelFactory factory;
    ViewGrid grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    grid.AddView(1, 0, 0);
    // AddView takes the row before the column, then the row span and the column span: row 1,
    // column 0, one row high, two columns wide. GetAt takes the column first, so this view is
    // found at (0, 1).
    grid.AddView(2, 1, 0, 1, 2);
    grid.SetViewFactory(&factory);

    ASSERT_NE(grid.GetAt(0, 0), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(grid.GetAt(0, 0))->text(), QStringLiteral("view 1"));
    EXPECT_EQ(qobject_cast<QLabel*>(grid.GetAt(0, 1))->text(), QStringLiteral("view 2"));
    EXPECT_EQ(grid.GetAt(1, 0), nullptr);
    // Row 0 holds one stretching view; row 1's view spans two columns, so column 0 sizes to
    // its content.
    EXPECT_EQ(grid.RowHeight(0), ViewGrid::Length::Star);
    EXPECT_EQ(grid.RowHeight(1), ViewGrid::Length::Star);
    EXPECT_EQ(grid.ColumnWidth(0), ViewGrid::Length::Auto);
    EXPECT_EQ(grid.ColumnWidth(1), ViewGrid::Length::Auto);

    // With one cell and no spanning view, nothing keeps the row or the column from stretching.
    ViewGrid single;
    single.SetRowCount(1);
    single.SetColumnCount(1);
    single.AddView(4, 0, 0);
    single.SetViewFactory(&factory);
    EXPECT_EQ(single.RowHeight(0), ViewGrid::Length::Star);
    EXPECT_EQ(single.ColumnWidth(0), ViewGrid::Length::Star);
}

TEST(ViewGridTest, AFixedViewKeepsItsCellAutomaticAndARemadeViewTakesItsPlace)
{
    LabelFactory factory;
    // Has to be set before SetViewFactory, since that call makes the labels and each takes the
    // policy of that moment.
    factory.policy = QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ViewGrid grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(2);
    GridViewMaker& maker = grid.AddView(1, 0, 1);
    grid.AddView(0, 0, 0); // the factory makes nothing for it
    grid.SetViewFactory(&factory);
    EXPECT_EQ(grid.ColumnWidth(1), ViewGrid::Length::Auto);
    EXPECT_EQ(grid.GetAt(0, 0), nullptr);

    factory.policy = QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Kept for comparison by address and not read through, as the remake takes this widget out of
    // its cell.
    QWidget* before = grid.GetAt(1, 0);
    // The new label expands across but is fixed in height, so the sizing has to be worked out
    // again: column 1 turns from Auto to Star while row 0 stays Auto.
    maker.SetViewType(5);
    QWidget* after = grid.GetAt(1, 0);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(qobject_cast<QLabel*>(after)->text(), QStringLiteral("view 5"));
    EXPECT_EQ(grid.ColumnWidth(1), ViewGrid::Length::Star);
    EXPECT_EQ(grid.RowHeight(0), ViewGrid::Length::Auto);
}

} // namespace
} // namespace Vt::Controls
