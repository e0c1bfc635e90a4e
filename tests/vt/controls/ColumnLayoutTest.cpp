// The fixed-height column places its children where the plain stack panel does, through
// every way a column changes; a child it skipped once is not left where it was.
#include "vt/controls/StackPanel.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Vt::Controls
{
namespace
{

QWidget* FixedChild(int height)
{
    auto* child = new QWidget;
    child->setFixedHeight(height);
    return child;
}

// The same children in a plain stack panel and in a fixed-height column.
struct Pair
{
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

struct Step
{
    const char* what;
    std::function<void(StackPanel&)> apply;
};

TEST(ColumnLayoutTest, PlacesEveryChildWhereTheBoxLayoutDoes)
{
    const std::vector<Step> steps = {
        {"append", [](StackPanel& p) { p.AddChild(FixedChild(50)); }},
        {"insert first", [](StackPanel& p) { p.InsertChild(0, FixedChild(25)); }},
        {"insert one as high as the child it pushes down",
         [](StackPanel& p) { p.InsertChild(2, FixedChild(70)); }},
        {"remove in between", [](StackPanel& p) { p.RemoveChildAt(1); }},
        {"remove, then append one as high",
         [](StackPanel& p)
         {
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
    };
    Pair pair;
    for (const Step& step : steps)
    {
        pair.Apply(step.apply);
        ASSERT_EQ(pair.plain.ChildCount(), pair.column.ChildCount()) << step.what;
        for (int i = 0; i < pair.plain.ChildCount(); ++i)
        {
            EXPECT_EQ(pair.column.ChildAt(i)->geometry(), pair.plain.ChildAt(i)->geometry())
                << step.what << ", child " << i;
            EXPECT_EQ(pair.column.ChildAt(i)->isVisible(), pair.plain.ChildAt(i)->isVisible()) << step.what;
        }
        EXPECT_EQ(pair.column.sizeHint(), pair.plain.sizeHint()) << step.what;
        EXPECT_EQ(pair.column.minimumSizeHint(), pair.plain.minimumSizeHint()) << step.what;
    }
}

} // namespace
} // namespace Vt::Controls
