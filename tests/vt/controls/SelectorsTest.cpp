/*
 * Checks how texts become typed values, and how a tab strip and a radio group turn a selected
 * value into a checked button and a click back into a value. The enumerations at the top supply
 * the values: one lists its member names through EnumMembers, the other is known by number only.
 * The tab strip answers clicks only after a first selection, so the tests select from code before
 * they click and count the change signals from there. The two controls differ in what a click
 * stores: a tab writes a plain integer, a radio button keeps the type of its tag. The last test
 * runs the radio group against a view model and counts the writes back to it.
 */
#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/TabSelector.h"
#include "vt/controls/Variants.h"
#include "vt/lib/Notifier.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace SelectorsTestTypes
{

// An enumeration as the device types declare them, with its member names.
enum class Page : std::int32_t
{
    Audio = 0,
    Names = 1,
    Presets = 2
};

struct PageMember
{
    std::string_view name;
    Page value;
};

// The argument is never read; its type alone picks this overload. The function has to stay in the
// enumeration's own namespace, where an unqualified call with a Page finds it by
// argument-dependent lookup.
constexpr std::array<PageMember, 3> EnumMembers(Page)
{
    return {{{"Audio", Page::Audio}, {"Names", Page::Names}, {"Presets", Page::Presets}}};
}

// An enumeration stored in one byte, known to the views by number only.
enum class Small : std::uint8_t
{
    A = 0,
    // 200 does not fit a signed byte, where the same bits read as -56, so a sign mistake in the
    // conversion would show.
    B = 200
};

} // namespace SelectorsTestTypes

namespace Vt::Controls
{
namespace
{

using SelectorsTestTypes::Page;
using SelectorsTestTypes::Small;

TEST(ValueTypeTest, ParsesTextsAsTheBoundType)
{
    const ValueType page = ValueType::Of<Page>();
    EXPECT_TRUE(page.IsEnum());
    EXPECT_EQ(page.Parse(QStringLiteral("Presets")), QVariant::fromValue(Page::Presets));
    // Digits are accepted beside names, so "1" and "Names" stand for the same member.
    EXPECT_EQ(page.Parse(QStringLiteral("1")), QVariant::fromValue(Page::Names));
    EXPECT_FALSE(page.Parse(QStringLiteral("presets")).isValid()); // names are case-sensitive
    EXPECT_FALSE(page.Parse(QStringLiteral("Mixer")).isValid());

    const ValueType small = ValueType::Of<Small>();
    EXPECT_EQ(small.Parse(QStringLiteral("200")), QVariant::fromValue(Small::B));
    // Without a list of member names, only the number can be parsed.
    EXPECT_FALSE(small.Parse(QStringLiteral("B")).isValid());

    EXPECT_EQ(ValueType::Of<int>().Parse(QStringLiteral("-3")), QVariant(-3));
    EXPECT_FALSE(ValueType::Of<int>().Parse(QStringLiteral("x")).isValid());
    // 4000000000 is above the largest 32-bit int, 2147483647, so reading the text as signed first
    // would fail.
    EXPECT_EQ(ValueType::Of<unsigned>().Parse(QStringLiteral("4000000000")), QVariant(4000000000u));
    EXPECT_EQ(ValueType::Of<unsigned char>().Parse(QStringLiteral("255")),
              QVariant::fromValue<unsigned char>(255));
    // One past the largest byte must be refused; wrapping round would turn it into a valid-looking
    // 0.
    EXPECT_FALSE(ValueType::Of<unsigned char>().Parse(QStringLiteral("256")).isValid());
    EXPECT_EQ(ValueType::Of<bool>().Parse(QStringLiteral("True")), QVariant(true));
    EXPECT_EQ(ValueType::Of<bool>().Parse(QStringLiteral("false")), QVariant(false));
    EXPECT_EQ(ValueType::Of<QString>().Parse(QStringLiteral("Any")), QVariant(QStringLiteral("Any")));
}

class TabSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No tab gets a value here, so each number has to come from the member names of the type
        // that is selected later.
        m_selector.AddTab(QStringLiteral("Audio"), QStringLiteral("Audio"));
        m_selector.AddTab(QStringLiteral("Names"), QStringLiteral("Names"));
        m_selector.AddTab(QStringLiteral("Presets"), QStringLiteral("Presets"));
        m_selector.show();
    }

    // The selected tab is expected to be both checked and disabled, the others neither. An index
    // of -1 matches no tab and so expects all of them unchecked and enabled.
    void ExpectSelected(int index)
    {
        const auto tabs = m_selector.Tabs();
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        {
            EXPECT_EQ(tabs[i]->isChecked(), i == index) << "tab " << i;
            EXPECT_EQ(tabs[i]->isEnabled(), i != index) << "tab " << i;
        }
    }

    TabSelector m_selector;
};

TEST_F(TabSelectorTest, SelectionChecksAndLocksTheNamedTab)
{
    m_selector.SetSelected(Page::Names);
    EXPECT_TRUE(m_selector.IsInitialised());
    // The selection was Names, yet the third tab has its number too: the first selection resolves
    // the values of the other tabs as well.
    EXPECT_EQ(m_selector.Tabs()[2]->Value(), 2);
    ExpectSelected(1);
    m_selector.SetSelected(Page::Audio);
    ExpectSelected(0);
    // A value no tab stands for leaves every tab open.
    m_selector.SetSelectedItem(QVariant::fromValue(static_cast<Page>(7)));
    ExpectSelected(-1);
}

TEST_F(TabSelectorTest, ClickWritesTheTabValueAsAnInteger)
{
    QSignalSpy changed(&m_selector, &TabSelector::SelectedItemChanged);
    m_selector.SetSelected(Page::Audio);
    // A selection made from code emits the signal too, so the click below has to bring the count
    // from 1 to 2.
    ASSERT_EQ(changed.count(), 1);

    Tab* presets = m_selector.Tabs()[2];
    QTest::mouseClick(presets, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(m_selector.SelectedItem(), QVariant(2));
    // Comparing variants can convert between number types, so the stored type is checked on its
    // own: the Page set above has given way to an int.
    EXPECT_EQ(m_selector.SelectedItem().metaType(), QMetaType::fromType<int>());
    ExpectSelected(2);

    // The selected tab is disabled: clicking it again changes nothing.
    QTest::mouseClick(presets, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(presets->isChecked());
}

TEST_F(TabSelectorTest, NothingIsConnectedBeforeTheFirstSelection)
{
    QSignalSpy changed(&m_selector, &TabSelector::SelectedItemChanged);
    // The tabs have no type to resolve their names against yet, so the click must leave the
    // selection invalid and emit nothing.
    QTest::mouseClick(m_selector.Tabs()[1], Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_selector.SelectedItem().isValid());
    // A missing value is ignored.
    m_selector.SetSelectedItem(QVariant());
    EXPECT_FALSE(m_selector.IsInitialised());
}

TEST(TabSelectorValuesTest, TabsWithValuesFollowAnIntegerAndTakeTheBrush)
{
    TabSelector selector;
    // The brush and the style are set while the selector is still empty, so they must also reach
    // tabs added afterwards.
    selector.SetBrushSelected(QBrush(Qt::yellow));
    selector.SetTabStyle(Style{{"minimumWidth", 60}});
    // Adds A, B and C with the explicit values 0, 1 and 2; selecting 1 below therefore checks B,
    // although its text is no number.
    for (int monitor = 0; monitor < 3; ++monitor)
        selector.AddTab(QString(QChar('A' + monitor)), {}, monitor);
    selector.SetSelectedItem(1);
    const auto tabs = selector.Tabs();
    EXPECT_TRUE(tabs[1]->isChecked());
    EXPECT_FALSE(tabs[0]->isChecked());
    EXPECT_EQ(tabs[0]->BrushSelected().color(), QColor(Qt::yellow));
    EXPECT_EQ(tabs[2]->minimumWidth(), 60);
}

// Counts the buttons in the order of their AddRadio calls.
QRadioButton* Radio(const RadioGroup& group, int index)
{
    return group.Radios().at(static_cast<std::size_t>(index));
}

// A click on the button's indicator, which always takes it (its middle may lie past a short
// text).
void Click(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

TEST(RadioGroupTest, IntegerTagsFromTheButtonTexts)
{
    RadioGroup group;
    for (const char* text : {"1", "2", "3"})
        group.AddRadio(QString::fromLatin1(text));
    group.show();
    QSignalSpy changed(&group, &RadioGroup::SelectedItemChanged);

    group.SetSelectedItem(2);
    // The tag is the button's text parsed as the type of the selected value: an int was selected,
    // so "1" became the integer 1.
    EXPECT_EQ(RadioGroup::Tag(*Radio(group, 0)), QVariant(1));
    EXPECT_FALSE(Radio(group, 0)->isChecked());
    EXPECT_TRUE(Radio(group, 1)->isChecked());
    EXPECT_FALSE(Radio(group, 2)->isChecked());

    Click(Radio(group, 2));
    EXPECT_EQ(group.SelectedItem(), QVariant(3));
    EXPECT_EQ(group.SelectedItem().metaType(), QMetaType::fromType<int>());
    EXPECT_FALSE(Radio(group, 1)->isChecked());
    // One change comes from the selection in code and one from the click; unchecking the old
    // button must not add a third.
    EXPECT_EQ(changed.count(), 2);

    // A value no button carries unchecks them all.
    group.SetSelectedItem(9);
    for (QRadioButton* radio : group.Radios())
        EXPECT_FALSE(radio->isChecked());
}

TEST(RadioGroupTest, EnumerationTagsByMemberName)
{
    RadioGroup group;
    group.AddRadio(QStringLiteral("Audio"));
    // The shown text is no member name, so the second argument supplies the one to match. In the
    // next button the shortcut mark has to be ignored to find Presets.
    group.AddRadio(QStringLiteral("Channel names"), QStringLiteral("Names"));
    group.AddRadio(QStringLiteral("&Presets"));
    group.show();

    group.SetSelected(Page::Names);
    EXPECT_TRUE(Radio(group, 1)->isChecked());
    EXPECT_EQ(RadioGroup::Tag(*Radio(group, 2)), QVariant::fromValue(Page::Presets));
    // An integer is not the enumeration value.
    group.SetSelectedItem(2);
    EXPECT_FALSE(Radio(group, 2)->isChecked());

    Click(Radio(group, 0));
    EXPECT_TRUE(Radio(group, 0)->isChecked());
    // The integer selected in between has not retyped the tags, so the click gives a Page again
    // and not 0.
    EXPECT_EQ(group.SelectedItem(), QVariant::fromValue(Page::Audio));
}

TEST(RadioGroupTest, TwoGroupsKeepSeparateSelections)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* first = new RadioGroup;
    auto* second = new RadioGroup;
    for (RadioGroup* group : {first, second})
    {
        for (const char* text : {"0", "1"})
            group->AddRadio(QString::fromLatin1(text));
        // The layout belongs to the page, so adding a group makes the page its parent and owner.
        // Each group's buttons still have to exclude only one another.
        layout->addWidget(group);
    }
    page.show();
    first->SetSelectedItem(0);
    second->SetSelectedItem(1);
    Click(Radio(*first, 1));
    EXPECT_EQ(first->SelectedItem(), QVariant(1));
    EXPECT_EQ(second->SelectedItem(), QVariant(1));
    EXPECT_TRUE(Radio(*second, 1)->isChecked());
    Click(Radio(*second, 0));
    EXPECT_TRUE(Radio(*first, 1)->isChecked());
    EXPECT_TRUE(Radio(*second, 0)->isChecked());
}

// A view model with one enumeration property, bound two-way to a radio group.
class PageVm : public Lib::Notifier
{
public:
    Page Current() const { return m_current; }
    void SetCurrent(Page page) { SetAndNotify(m_current, page, "Current"); }

private:
    // Starting at the last member shows that the view takes its first selection from here and not
    // from the first button.
    Page m_current = Page::Presets;
};

// Both binding functions hold the view model by reference, so it must outlive the view; the test
// declares it first for that reason.
class PageView : public QWidget
{
public:
    explicit PageView(PageVm& vm) : m_group(new RadioGroup(this))
    {
        for (const char* name : {"Audio", "Names", "Presets"})
            m_group->AddRadio(QString::fromLatin1(name));
        m_bindings.TwoWay(
            vm, "Current", [this, &vm] { m_group->SetSelected(vm.Current()); }, m_group,
            &RadioGroup::SelectedItemChanged,
            [this, &vm]
            {
                ++writeBacks;
                vm.SetCurrent(m_group->SelectedItem().value<Page>());
            });
    }

    RadioGroup* Group() const { return m_group; }
    // Counts the runs of the write-back function, which tells a user's click from an update that
    // came from the view model.
    int writeBacks = 0;

private:
    RadioGroup* m_group;
    // Declared last, so it is destroyed first, while the group its functions use still exists;
    // QWidget deletes the group later.
    Bindings m_bindings{*this};
};

TEST(RadioGroupTest, BoundBothWays)
{
    PageVm vm;
    PageView view(vm);
    view.show();
    EXPECT_TRUE(Radio(*view.Group(), 2)->isChecked());
    EXPECT_EQ(view.writeBacks, 0);

    vm.SetCurrent(Page::Audio);
    EXPECT_TRUE(Radio(*view.Group(), 0)->isChecked());
    // The group's selection has changed from code, but that must not be written back as if the
    // user had clicked.
    EXPECT_EQ(view.writeBacks, 0);

    QTest::mouseClick(Radio(*view.Group(), 1), Qt::LeftButton);
    EXPECT_EQ(vm.Current(), Page::Names);
    EXPECT_EQ(view.writeBacks, 1);
}

} // namespace
} // namespace Vt::Controls
