/*
 * Checks the change rule that Notifier, OwnedNotifier and ChangeNotifier share: a setter compares
 * the old value with the new one, raises its event only on a difference and returns whether it
 * did. The first two pass on a property name, ChangeNotifier a value of the caller's own type.
 * SetRefAndNotify compares the objects behind the pointers, and NotifyChanged raises without
 * comparing. The tests subscribe first and then compare the collected events with the expected
 * list.
 */
#include "vt/lib/Notifier.h"
#include "vt/lib/ChangeNotifier.h"
#include "vt/lib/OwnedNotifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Vt::Lib;

// Records every PropertyChanged name.
struct Recorder
{
    // The handler keeps this, so a Recorder must stay where it was built.
    explicit Recorder(const INotifyPropertyChanged& source)
        : sub(source.PropertyChanged().Subscribe([this](std::string_view n) { names.emplace_back(n); }))
    {
    }
    // Holds copies, as the text behind a string_view need not outlive the raise.
    std::vector<std::string> names;
    // Declared last, so the handler is removed before names is destroyed.
    Subscription sub;
};

enum class Mode
{
    Off,
    On
};

struct Point
{
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

class Vm : public Notifier
{
public:
    // One fixed name for all types lets CheckCases expect the same text in each case.
    template <typename T> bool Set(T& field, T value) { return SetAndNotify(field, value, "Field"); }
};

template <typename T> struct SetCase
{
    T initial;
    T value;
    bool changes;
};

template <typename T> void CheckCases(const std::vector<SetCase<T>>& cases)
{
    for (const auto& c : cases)
    {
        // A new object and recorder for each case keep the count at 0 or 1.
        Vm vm;
        Recorder rec(vm);
        T field = c.initial;
        EXPECT_EQ(vm.Set(field, c.value), c.changes);
        EXPECT_EQ(rec.names.size(), c.changes ? 1u : 0u);
        if (c.changes)
        {
            EXPECT_EQ(rec.names[0], "Field");
        }
        // Uses Differs because == would fail here for NaN, which is unequal to itself, and would
        // not tell 0.0 from -0.0.
        EXPECT_FALSE(ChangeTracker::Differs(field, c.changes ? c.value : c.initial));
    }
}

TEST(Notifier, SetAndNotifyRaisesOnceExactlyWhenTheValueChanges)
{
    CheckCases<int>({{1, 1, false}, {1, 2, true}, {0, -1, true}});
    CheckCases<bool>({{true, true, false}, {false, true, true}});
    CheckCases<Mode>({{Mode::On, Mode::On, false}, {Mode::Off, Mode::On, true}});
    CheckCases<std::string>({{"abc", "abc", false}, {"abc", "Abc", true}, {"", "", false}, {"", " ", true}});
    CheckCases<Point>({{{1, 2}, {1, 2}, false}, {{1, 2}, {1, 3}, true}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Bytewise: NaN stays NaN (no event), and the sign of zero counts.
    CheckCases<double>({{0.5, 0.5, false}, {0.5, 0.25, true}, {nan, nan, false}, {0.0, -0.0, true}});
}

TEST(Notifier, SetRefAndNotifyKeepsTheOldObjectWhenItEqualsTheNewOne)
{
    Notifier vm;
    Recorder rec(vm);
    auto first = std::make_shared<std::string>("x");
    std::shared_ptr<std::string> field = first;
    // A different object with equal text counts as no change, so the field keeps the first object.
    // The next check compares pointers to prove it.
    EXPECT_FALSE(vm.SetRefAndNotify(field, std::make_shared<std::string>("x"), "Name"));
    EXPECT_EQ(field, first);
    EXPECT_TRUE(vm.SetRefAndNotify(field, std::make_shared<std::string>("y"), "Name"));
    EXPECT_EQ(*field, "y");
    // An empty field always counts as changed.
    std::shared_ptr<std::string> empty;
    EXPECT_TRUE(vm.SetRefAndNotify(empty, std::shared_ptr<std::string>(), "Name"));
    // One name comes from the change to y and one from the empty field.
    EXPECT_EQ(rec.names, (std::vector<std::string>{"Name", "Name"}));
}

TEST(Notifier, NotifyChangedRaisesUnconditionallyAndIsHarmlessWithoutSubscribers)
{
    Notifier vm;
    // No one listens yet, and the call is not made up for when the recorder subscribes.
    vm.NotifyChanged("Nobody");
    Recorder rec(vm);
    vm.NotifyChanged("Level");
    vm.NotifyChanged("Level");
    EXPECT_EQ(rec.names, (std::vector<std::string>{"Level", "Level"}));
}

TEST(OwnedNotifier, NotifiesForItsOwnerWithTheSameChangeRule)
{
    int owner = 0;
    OwnedNotifier notifier(&owner);
    EXPECT_EQ(notifier.Owner(), &owner);
    std::vector<std::string> names;
    auto sub = notifier.PropertyChanged().Subscribe([&](std::string_view n) { names.emplace_back(n); });
    std::string text = "Mic";
    EXPECT_FALSE(notifier.SetAndNotify(text, "Mic", "Caption"));
    // The comparison is case-sensitive, so mic replaces Mic.
    EXPECT_TRUE(notifier.SetAndNotify(text, "mic", "Caption"));
    int gain = 3;
    EXPECT_TRUE(notifier.SetAndNotify(gain, 4, "Gain"));
    EXPECT_EQ(names, (std::vector<std::string>{"Caption", "Gain"}));
}

enum class PartChanged
{
    Gain,
    Mute
};

TEST(ChangeNotifier, RaisesChangedWithTheCallersArgumentOnlyOnRealChange)
{
    ChangeNotifier<PartChanged> model;
    std::vector<PartChanged> events;
    auto sub = model.Changed().Subscribe([&](PartChanged e) { events.push_back(e); });
    int gain = 0;
    bool mute = false;
    EXPECT_TRUE(model.SetAndNotify(gain, 10, PartChanged::Gain));
    EXPECT_FALSE(model.SetAndNotify(gain, 10, PartChanged::Gain));
    EXPECT_TRUE(model.SetAndNotify(mute, true, PartChanged::Mute));
    // Raises again although gain is unchanged, which gives the third event.
    model.NotifyChanged(PartChanged::Gain);
    EXPECT_EQ(events, (std::vector<PartChanged>{PartChanged::Gain, PartChanged::Mute, PartChanged::Gain}));
}

} // namespace
