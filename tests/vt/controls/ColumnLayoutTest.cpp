// The fixed-height column places its children where the plain stack panel does, through
// every way a column changes; a child it skipped once is not left where it was.
#include "vt/controls/StackPanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Vt::Controls
{
namespace
{

// The widget starts without a parent, so whatever it is added to has to take it over. A call makes
// a new one, because a widget can sit under only one parent at a time and the two panels compared
// below cannot share children.
QWidget* FixedChild(int height)
{
    auto* child = new QWidget;
    child->setFixedHeight(height);
    return child;
}

// The same children in a plain stack panel and in a fixed-height column.
struct Pair
{
    // Both members are built before this body runs, so taking their addresses here is fine
    // although they are declared further down. The 2000 pixels leave plenty of room for the 140
    // the children need. The panels are shown because isVisible(), compared later, is true only
    // under a visible parent.
    Pair()
    {
        for (StackPanel* panel : {&plain, &column})
        {
            panel->resize(300, 2000);
            for (int height : {40, 70, 30})
                panel->AddChild(FixedChild(height));
            panel->show();
        }
    }

    // Runs the step once per panel, so a step that adds a child makes a separate widget for each.
    // Activating the layouts places the children at once; otherwise the geometry would stay stale
    // until the event loop delivered the posted layout requests.
    void Apply(const std::function<void(StackPanel&)>& step)
    {
        step(plain);
        step(column);
        plain.layout()->activate();
        column.layout()->activate();
    }

    StackPanel plain{Qt::Vertical};
    StackPanel column{StackPanel::FixedHeightColumn{}};
};

// One change and the name a failed check prints. The steps share one pair of panels and build on
// each other, so an index is right only at its place in the list. Moving or dropping a step
// changes what later ones touch.
struct Step
{
    const char* what;
    std::function<void(StackPanel&)> apply;
};

TEST(ColumnLayoutTest, PlacesEveryChildWhereTheBoxLayoutDoes)
{
    // Heights start as 40, 70, 30. After the append and the insert at the top they are 25, 40, 70,
    // 30, 50, so the 70 inserted at index 2 takes the very spot of the 70 it pushes down. A column
    // that only compared the old and new heights at an index could miss that a different widget is
    // there.
    const std::vector<Step> steps = {
        {"append", [](StackPanel& p) { p.AddChild(FixedChild(50)); }},
        {"insert first", [](StackPanel& p) { p.InsertChild(0, FixedChild(25)); }},
        {"insert one as high as the child it pushes down",
         [](StackPanel& p) { p.InsertChild(2, FixedChild(70)); }},
        {"remove in between", [](StackPanel& p) { p.RemoveChildAt(1); }},
        {"remove, then append one as high",
         [](StackPanel& p)
         {
             // Removing the last child and adding one of the same height leaves the list of
             // heights as it was, yet the new widget still has to be placed.
             p.RemoveChildAt(p.ChildCount() - 1);
             p.AddChild(FixedChild(50));
         }},
        {"hide one", [](StackPanel& p) { p.ChildAt(1)->hide(); }},
        {"show it again", [](StackPanel& p) { p.ChildAt(1)->show(); }},
        {"a child grows", [](StackPanel& p) { p.ChildAt(0)->setFixedHeight(90); }},
        {"narrower", [](StackPanel& p) { p.resize(180, 2000); }},
        {"a child of its own width", [](StackPanel& p) { p.ChildAt(2)->setMaximumWidth(100); }},
        {"a child that may shrink",
         [](StackPanel& p)
         {
             // Only a minimum height is set, so this child has no fixed height like the others. It
             // stays for the step with too little room and is removed in the one after.
             auto* free = new QWidget;
             free->setMinimumHeight(20);
             p.InsertChild(1, free);
         }},
        {"too little room", [](StackPanel& p) { p.resize(180, 150); }},
        {"room again, the free child gone",
         [](StackPanel& p)
         {
             p.resize(180, 2000);
             p.RemoveChildAt(1);
         }},
        {"the first child grows again", [](StackPanel& p) { p.ChildAt(0)->setFixedHeight(35); }},
        {"one in between shrinks", [](StackPanel& p) { p.ChildAt(1)->setFixedHeight(10); }},
        {"a child put into the layout past the panel",
         [](StackPanel& p) { static_cast<QBoxLayout*>(p.layout())->insertWidget(1, FixedChild(45)); }},
        {"then the last child grows",
         [](StackPanel& p) { p.ChildAt(p.ChildCount() - 1)->setFixedHeight(65); }},
        {"and that child goes again", [](StackPanel& p) { p.RemoveChildAt(1); }},
        {"then the first child shrinks", [](StackPanel& p) { p.ChildAt(0)->setFixedHeight(15); }},
    };
    Pair pair;
    for (const Step& step : steps)
    {
        pair.Apply(step.apply);
        // Stops the test on a mismatch, since the loop below uses the plain panel's count to index
        // both panels.
        ASSERT_EQ(pair.plain.ChildCount(), pair.column.ChildCount()) << step.what;
        for (int i = 0; i < pair.plain.ChildCount(); ++i)
        {
            EXPECT_EQ(pair.column.ChildAt(i)->geometry(), pair.plain.ChildAt(i)->geometry())
                << step.what << ", child " << i;
            EXPECT_EQ(pair.column.ChildAt(i)->isVisible(), pair.plain.ChildAt(i)->isVisible()) << step.what;
        }
        // A parent layout sizes the panel by these hints, so equal child positions alone would not
        // make the two interchangeable.
        EXPECT_EQ(pair.column.sizeHint(), pair.plain.sizeHint()) << step.what;
        EXPECT_EQ(pair.column.minimumSizeHint(), pair.plain.minimumSizeHint()) << step.what;
    }
}

// A panel as the devices view holds one: its height is its own layout's, fixed in the column.
QWidget* PanelOfRows(int rows)
{
    auto* panel = new QWidget;
    // With a fixed vertical policy the height follows the size hint of the layout inside. Without
    // margins and spacing that is exactly 20 per visible row, so three rows give 60.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < rows; ++i)
        layout->addWidget(FixedChild(20));
    return panel;
}

// New rows show, then the panel's own layout and the column that holds it are activated, each
// from what the one before posted.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Nothing is activated by hand here, unlike above: a change inside a panel has to reach the column
// through posted events alone.
TEST(ColumnLayoutTest, APanelWhoseContentsGrowOrShrinkAfterItWasPlacedMovesThePanelsBelow)
{
    StackPanel column{StackPanel::FixedHeightColumn{}};
    column.resize(300, 2000);
    for (int rows : {2, 3, 1})
        column.AddChild(PanelOfRows(rows));
    column.show();
    Settle();
    // Two rows take 0 to 40, so the second panel starts at 40 with its three rows. The last one
    // starts at 100.
    ASSERT_EQ(column.ChildAt(1)->geometry(), QRect(0, 40, 300, 60));

    const auto rowsOf = [&](int index) { return static_cast<QVBoxLayout*>(column.ChildAt(index)->layout()); };
    // Five rows make the second panel 100 high, so the third moves from 100 to 40 + 100 = 140.
    rowsOf(1)->addWidget(FixedChild(20));
    rowsOf(1)->addWidget(FixedChild(20));
    Settle();
    EXPECT_EQ(column.ChildAt(1)->geometry(), QRect(0, 40, 300, 100));
    EXPECT_EQ(column.ChildAt(2)->geometry(), QRect(0, 140, 300, 20))
        << "moved down by what the one above grew";

    // A box layout gives no room to a hidden widget, so the first panel drops from 40 to 20 and
    // both panels below move up by 20.
    rowsOf(0)->itemAt(0)->widget()->hide();
    Settle();
    EXPECT_EQ(column.ChildAt(0)->geometry(), QRect(0, 0, 300, 20));
    EXPECT_EQ(column.ChildAt(1)->geometry(), QRect(0, 20, 300, 100));
    EXPECT_EQ(column.ChildAt(2)->geometry(), QRect(0, 120, 300, 20)) << "moved up by what the first shrank";
}

} // namespace
} // namespace Vt::Controls
