/*
 * Checks how Bindings ties a view to a notifying source for as long as the view is loaded. Showing
 * the view loads it: bindings are evaluated and source changes are followed from then on. Hiding
 * it stops both directions. The test view counts its evaluations and write-backs, so a test can
 * tell a missing update from a superfluous one.
 */
#include "vt/controls/Bindings.h"

#include "vt/lib/Notifier.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vt::Controls
{
namespace
{

// The property names given to SetAndNotify must match those the bindings use, as they are compared
// as text.
class ChannelVm : public Vt::Lib::Notifier
{
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { SetAndNotify(m_name, std::move(name), "Name"); }
    int Gain() const { return m_gain; }
    void SetGain(int gain) { SetAndNotify(m_gain, gain, "Gain"); }

private:
    std::string m_name = "Mic 1";
    int m_gain = 0;
};

class ChannelView : public QWidget
{
public:
    explicit ChannelView(ChannelVm& vm) : m_edit(new QLineEdit(this))
    {
        // Runs once per load and does not follow the source.
        m_bindings.OneTime([this] { ++oneTimeEvaluations; });
        m_bindings.OneWay(vm, "Gain",
                          [this, &vm]
                          {
                              shownGain = vm.Gain();
                              ++gainEvaluations;
                          });
        // The first lambda shows the source's value and the last one writes the edit's text back.
        // Showing a value also raises textChanged, so Bindings has to keep that from counting as a
        // user change.
        m_bindings.TwoWay(
            vm, "Name", [this, &vm] { m_edit->setText(QString::fromStdString(vm.Name())); }, m_edit,
            &QLineEdit::textChanged,
            [this, &vm]
            {
                ++writeBacks;
                vm.SetName(m_edit->text().toStdString());
            });
    }

    QLineEdit* Edit() const { return m_edit; }
    Bindings& Binder() { return m_bindings; }

    // The source starts at 0, so -1 means that the binding has not run yet.
    int shownGain = -1;
    int gainEvaluations = 0;
    int oneTimeEvaluations = 0;
    int writeBacks = 0;

private:
    QLineEdit* m_edit;
    // Declared last and therefore destroyed first, while the members its lambdas use still exist.
    Bindings m_bindings{*this};
};

TEST(BindingsTest, NothingIsReadBeforeTheViewIsLoaded)
{
    ChannelVm vm;
    ChannelView view(vm);
    // Changed before loading: the view must pick up the current value later, not the change
    // itself.
    vm.SetGain(5);
    EXPECT_EQ(view.gainEvaluations, 0);
    EXPECT_EQ(view.oneTimeEvaluations, 0);
    EXPECT_TRUE(view.Edit()->text().isEmpty());

    // No event loop is run, so loading happens within show() itself.
    view.show();
    EXPECT_TRUE(view.Binder().IsLoaded());
    EXPECT_EQ(view.shownGain, 5);
    EXPECT_EQ(view.oneTimeEvaluations, 1);
    EXPECT_EQ(view.Edit()->text(), QStringLiteral("Mic 1"));
    EXPECT_EQ(view.writeBacks, 0) << "showing the source's value is no user change";
}

TEST(BindingsTest, OneWayFollowsOnlyItsProperty)
{
    ChannelVm vm;
    ChannelView view(vm);
    view.show();
    // Taken after loading, so the comparisons below leave out the first evaluation.
    const int before = view.gainEvaluations;
    vm.SetName("Mic 2");
    EXPECT_EQ(view.gainEvaluations, before);
    EXPECT_EQ(view.Edit()->text(), QStringLiteral("Mic 2"));
    vm.SetGain(-12);
    EXPECT_EQ(view.shownGain, -12);
    EXPECT_EQ(view.gainEvaluations, before + 1);
    vm.NotifyChanged("");
    EXPECT_EQ(view.gainEvaluations, before + 2) << "an empty name refreshes every binding of the source";
    EXPECT_EQ(view.oneTimeEvaluations, 1);
}

TEST(BindingsTest, TwoWayWritesUserChangesBack)
{
    ChannelVm vm;
    ChannelView view(vm);
    view.show();
    // Setting the text from code raises textChanged just as typing does, so it stands in for the
    // user.
    view.Edit()->setText(QStringLiteral("Talkback"));
    EXPECT_EQ(vm.Name(), "Talkback");
    EXPECT_EQ(view.writeBacks, 1);
}

TEST(BindingsTest, UnloadStopsFollowingAndLoadEvaluatesAfresh)
{
    ChannelVm vm;
    ChannelView view(vm);
    view.show();
    view.hide();
    EXPECT_FALSE(view.Binder().IsLoaded());
    vm.SetGain(7);
    // Still the 0 read when the view was first loaded.
    EXPECT_EQ(view.shownGain, 0);
    view.Edit()->setText(QStringLiteral("typed while unloaded"));
    EXPECT_EQ(vm.Name(), "Mic 1");

    view.show();
    // The source wins on loading: the missed gain appears and the text typed meanwhile is dropped.
    EXPECT_EQ(view.shownGain, 7);
    EXPECT_EQ(view.oneTimeEvaluations, 2);
    EXPECT_EQ(view.Edit()->text(), QStringLiteral("Mic 1"));

    // Hiding the page that holds the view unloads it too.
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    ChannelView* inner = new ChannelView(vm);
    // The layout hands the view to the page, which deletes it; vm is declared earlier and outlives
    // both.
    layout->addWidget(inner);
    page.show();
    EXPECT_TRUE(inner->Binder().IsLoaded());
    page.hide();
    EXPECT_FALSE(inner->Binder().IsLoaded());
}

TEST(BindingsTest, ExplicitLoadAndUnloadWorkWithoutShowing)
{
    ChannelVm vm;
    ChannelView view(vm);
    view.Binder().Load();
    EXPECT_EQ(view.oneTimeEvaluations, 1);
    view.Binder().Load();
    EXPECT_EQ(view.oneTimeEvaluations, 1) << "loading twice is one load";
    // Unlike a second Load, Refresh evaluates again, one-time bindings included.
    view.Binder().Refresh();
    EXPECT_EQ(view.oneTimeEvaluations, 2);
    view.Binder().Unload();
    vm.SetGain(3);
    EXPECT_EQ(view.shownGain, 0);
}

TEST(BindingsTest, ADestroyedViewIsNeverCalled)
{
    ChannelVm vm;
    auto view = std::make_unique<ChannelView>(vm);
    view->show();
    view.reset();
    vm.SetGain(9); // must not reach the deleted view
    vm.SetName("after");
    // Destroying the view has removed its subscriptions, so the source keeps no callback into
    // freed memory.
    EXPECT_FALSE(vm.PropertyChanged().HasSubscribers());
}

TEST(BindingsTest, ABindingAddedWhileLoadedStartsAtOnce)
{
    ChannelVm vm;
    QWidget view;
    Bindings bindings(view);
    view.show();
    int seen = -1;
    bindings.OneWay(vm, "Gain", [&] { seen = vm.Gain(); });
    // The view was shown before the binding was added, so no later load would have evaluated it.
    EXPECT_EQ(seen, 0);
    vm.SetGain(4);
    EXPECT_EQ(seen, 4);
}

} // namespace
} // namespace Vt::Controls
