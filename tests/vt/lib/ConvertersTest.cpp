/*
 * Checks the converters that turn a view model's value into what a view shows, such as a
 * visibility, text, number or resource key. Many take a text parameter that steers the result: an
 * enum member's name, with an optional "not " in front, or a list with colons between the items.
 * For enums and integers the value is the position in that list; for booleans the first item
 * stands for true and the second for false. The converters differ in what they do when an item is
 * missing, so those cases are checked one by one.
 */
#include "vt/lib/BoolToCollapsedConverter.h"
#include "vt/lib/BoolToDoubleConverter.h"
#include "vt/lib/BoolToNotConverter.h"
#include "vt/lib/BoolToObjectConverter.h"
#include "vt/lib/BoolToResourceConverter.h"
#include "vt/lib/BoolToTextConverter.h"
#include "vt/lib/DoubleToTextConverter.h"
#include "vt/lib/EnumToBoolConverter.h"
#include "vt/lib/EnumToDoubleConverter.h"
#include "vt/lib/EnumToGeometryConverter.h"
#include "vt/lib/EnumToLocalResourceConverter.h"
#include "vt/lib/EnumToResourceConverter.h"
#include "vt/lib/EnumToTextConverter.h"
#include "vt/lib/EnumToVisibilityConverter.h"
#include "vt/lib/FormatError.h"
#include "vt/lib/GreaterThanToVisibilityConverter.h"
#include "vt/lib/NoOpConverter.h"
#include "vt/lib/NonNegativeToBoolConverter.h"
#include "vt/lib/NullToCollapsedConverter.h"
#include "vt/lib/ShortVersionStringConverter.h"
#include "vt/lib/UintToTextConverter.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace TestEnums
{

// The zero member matters beyond its name, as switching a toggle off writes zero.
enum class Role : std::int32_t
{
    None = 0,
    Master = 1,
    Slave = 2
};

struct RoleMember
{
    std::string_view name;
    Role value;
};

// The converters are given just the value and a name, so they reach this table through
// argument-dependent lookup. It must stay in the enum's namespace. The parameter has no name
// because its type alone selects the overload.
constexpr std::array<RoleMember, 3> EnumMembers(Role)
{
    return {{{"None", Role::None}, {"Master", Role::Master}, {"Slave", Role::Slave}}};
}

enum class Access : std::int32_t
{
    Full = 0,
    Limited = 1
};

struct AccessMember
{
    std::string_view name;
    Access value;
};

// Same arrangement for the second enum; the array's size has to grow with the members.
constexpr std::array<AccessMember, 2> EnumMembers(Access)
{
    return {{{"Full", Access::Full}, {"Limited", Access::Limited}}};
}

} // namespace TestEnums

namespace
{

using namespace Vt::Lib;
using TestEnums::Access;
using TestEnums::Role;

TEST(EnumConverters, NotPrefixInvertsTheTest)
{
    // The prefix turns the comparison round: each role but Slave is visible.
    EXPECT_EQ(EnumToVisibilityConverter::Convert(Role::None, "not Slave"), Visibility::Visible);
    EXPECT_EQ(EnumToVisibilityConverter::Convert(Role::Master, "not Slave"), Visibility::Visible);
    EXPECT_EQ(EnumToVisibilityConverter::Convert(Role::Slave, "not Slave"), Visibility::Collapsed);
    EXPECT_EQ(EnumToVisibilityConverter::Convert(Role::Slave, "Slave"), Visibility::Visible);
    EXPECT_EQ(EnumToVisibilityConverter::Convert(Role::Master, "Slave"), Visibility::Collapsed);
    EXPECT_TRUE(EnumToBoolConverter::Convert(Role::Master, "not None"));
    EXPECT_FALSE(EnumToBoolConverter::Convert(Role::None, "not None"));
}

TEST(EnumConverters, MembersAreNamedExactlyOrByNumber)
{
    // A number in the parameter is compared with the member's value, and Slave is 2.
    EXPECT_TRUE(EnumToBoolConverter::Convert(Role::Slave, "2"));
    EXPECT_TRUE(EnumToBoolConverter::Convert(Role::Slave, " Slave "));
    // Case matters for the name and for the prefix. In the next line "Not" is not taken as the
    // prefix, so the whole text is looked up as a name and is not found.
    EXPECT_THROW(EnumToBoolConverter::Convert(Role::Slave, "slave"), std::invalid_argument);
    EXPECT_THROW(EnumToBoolConverter::Convert(Role::Slave, "Not Slave"), std::invalid_argument);
    EXPECT_THROW(EnumToBoolConverter::Convert(Role::Slave, ""), std::invalid_argument);
    // A caller that only knows the integer brings its own lookup.
    const EnumNameLookup lookup = [](std::string_view name) -> std::optional<std::int64_t>
    {
        // The lookup gives the number for a name it knows, and an empty optional for others.
        if (name == "Updating")
            return 3;
        return std::nullopt;
    };
    // The prefix is handled before the lookup is asked, as this lookup knows "Updating" but not
    // "not Updating".
    EXPECT_EQ(EnumToVisibilityConverter::Convert(3, "Updating", lookup), Visibility::Visible);
    EXPECT_EQ(EnumToVisibilityConverter::Convert(3, "not Updating", lookup), Visibility::Collapsed);
}

TEST(EnumConverters, ToggleWritesTheNamedMemberOrZero)
{
    // Writing back has two outcomes, the named member or zero, and the prefix swaps them. With
    // "not Limited", false gives Limited and true gives Full, whose value is 0.
    EXPECT_EQ(EnumToBoolConverter::ConvertBack<Access>(true, "Limited"), Access::Limited);
    EXPECT_EQ(EnumToBoolConverter::ConvertBack<Access>(false, "Limited"), Access::Full);
    EXPECT_EQ(EnumToBoolConverter::ConvertBack<Access>(false, "not Limited"), Access::Limited);
    EXPECT_EQ(EnumToBoolConverter::ConvertBack<Access>(true, "not Limited"), Access::Full);
}

TEST(EnumConverters, ListsGiveTheItemAtTheValuesPosition)
{
    EXPECT_EQ(EnumToTextConverter::Convert(0, "Line In:AES3 In"), "Line In");
    EXPECT_EQ(EnumToTextConverter::Convert(1, "Line In:AES3 In"), "AES3 In");
    // A position past the end or below zero gives no text and is not an error.
    EXPECT_EQ(EnumToTextConverter::Convert(2, "Line In:AES3 In"), std::nullopt);
    EXPECT_EQ(EnumToTextConverter::Convert(-1, "Line In:AES3 In"), std::nullopt);
    // Two colons in a row enclose an empty item, which counts as a position and is not the same as
    // a missing one.
    EXPECT_EQ(EnumToTextConverter::Convert(1, "a::c"), "");
    EXPECT_EQ(EnumToTextConverter::Convert(4, "Update Selected:Start:Cancel:OK:OK"), "OK");

    EXPECT_EQ(EnumToDoubleConverter::Convert(1, "1.0:0.5"), 0.5);
    // Numbers have no empty result here, so a missing item gives 0.0. An item that is not a number
    // is an error, as the next check shows.
    EXPECT_EQ(EnumToDoubleConverter::Convert(2, "1.0:0.5"), 0.0);
    EXPECT_THROW(EnumToDoubleConverter::Convert(0, "x:1"), FormatError);

    EXPECT_EQ(EnumToResourceConverter::Convert(1, "brushA:brushB"), "brushB");
    EXPECT_EQ(EnumToResourceConverter::Convert(2, "brushA:brushB"), std::nullopt);
    EXPECT_EQ(EnumToGeometryConverter::ResourceKey(0, "shapeMic:shapeLine"), "shapeMic");

    EnumToLocalResourceConverter local;
    // This converter keeps its list in the object, so the keys are set once and Convert takes the
    // value alone.
    local.SetKeys("iconOff:iconOn");
    EXPECT_EQ(local.Convert(1), "iconOn");
    EXPECT_EQ(local.Convert(2), std::nullopt);
}

TEST(BoolConverters, ChooseTheItemForTrueOrFalse)
{
    EXPECT_EQ(BoolToDoubleConverter::Convert(true, "1.5:1.0"), 1.5);
    EXPECT_EQ(BoolToDoubleConverter::Convert(false, "1.5:1.0"), 1.0);
    // A missing value is treated as false and takes the second item.
    EXPECT_EQ(BoolToDoubleConverter::Convert(std::nullopt, "1.5:1.0"), 1.0);
    // With a single item the number converter gives 0.0 for both values, even for true, where an
    // item exists. The text converter further down returns that item for true and throws for
    // false.
    EXPECT_EQ(BoolToDoubleConverter::Convert(true, "5"), 0.0);
    EXPECT_EQ(BoolToDoubleConverter::Convert(false, "5"), 0.0);

    EXPECT_EQ(BoolToResourceConverter::Convert(true, "brushTextAlive:brushTextDead"), "brushTextAlive");
    EXPECT_EQ(BoolToResourceConverter::Convert(std::nullopt, "brushTextAlive:brushTextDead"),
              "brushTextDead");
    EXPECT_EQ(BoolToTextConverter::Convert(false, "Operational:Unplugged"), "Unplugged");
    EXPECT_EQ(BoolToTextConverter::Convert(true, "Operational"), "Operational");
    EXPECT_THROW(BoolToTextConverter::Convert(false, "Operational"), std::out_of_range);
    EXPECT_THROW(BoolToResourceConverter::Convert(false, "brushLedOk"), std::out_of_range);

    EXPECT_FALSE(BoolToNotConverter::Convert(true));

    BoolToObjectConverter<int> object;
    // Nothing has been set for true yet, so the result is empty.
    EXPECT_EQ(object.Convert(true), std::nullopt);
    object.SetValueWhenTrue(7);
    object.SetValueWhenFalse(3);
    EXPECT_EQ(object.Convert(true), 7);
    EXPECT_EQ(object.Convert(false), 3);
}

TEST(VisibilityConverters, ShowOrCollapse)
{
    EXPECT_EQ(BoolToCollapsedConverter::Convert(false), Visibility::Visible);
    EXPECT_EQ(BoolToCollapsedConverter::Convert(true), Visibility::Collapsed);
    // A missing value collapses the element, so it is not treated as false here: false would show
    // it.
    EXPECT_EQ(BoolToCollapsedConverter::Convert(std::nullopt), Visibility::Collapsed);

    EXPECT_EQ(NullToCollapsedConverter::Convert(std::shared_ptr<int>()), Visibility::Collapsed);
    EXPECT_EQ(NullToCollapsedConverter::Convert(std::make_shared<int>(1)), Visibility::Visible);
    EXPECT_EQ(NullToCollapsedConverter::Convert(std::optional<int>()), Visibility::Collapsed);
    // What counts is that a value is present, so an optional holding 0 is visible.
    EXPECT_EQ(NullToCollapsedConverter::Convert(std::optional<int>(0)), Visibility::Visible);

    // The comparison is strict, so a value equal to the limit is collapsed.
    EXPECT_EQ(GreaterThanToVisibilityConverter::Convert(1, "1"), Visibility::Collapsed);
    EXPECT_EQ(GreaterThanToVisibilityConverter::Convert(2, "1"), Visibility::Visible);
    // The limit can also be given as a number instead of text.
    EXPECT_EQ(GreaterThanToVisibilityConverter::Convert(-1, 0), Visibility::Collapsed);
    // Unsigned values compare unsigned: the largest is greater than 1.
    EXPECT_EQ(GreaterThanToVisibilityConverter::Convert(0xFFFFFFFFu, "1"), Visibility::Visible);
    EXPECT_THROW(GreaterThanToVisibilityConverter::Convert(2, "one"), FormatError);

    // Zero counts as non-negative.
    EXPECT_TRUE(NonNegativeToBoolConverter::Convert(0));
    EXPECT_FALSE(NonNegativeToBoolConverter::Convert(-1));
}

TEST(TextConverters, PrintInTheInvariantCulture)
{
    // The second argument is appended as it stands, including its leading blank.
    EXPECT_EQ(UintToTextConverter::Convert(42, " %"), "42 %");
    EXPECT_EQ(UintToTextConverter::Convert(42), "42");
    EXPECT_EQ(DoubleToTextConverter::Convert(0.5), "0.5");
    // This format groups thousands with a comma and keeps one decimal, whatever the user's locale.
    EXPECT_EQ(DoubleToTextConverter::Convert(1234.5, "N1"), "1,234.5");
    // The digits split as 1, 2 and 03, and the last part is printed without its leading zero.
    EXPECT_EQ(ShortVersionStringConverter::Convert(0x1203), "1.2.3");
    EXPECT_EQ(NoOpConverter::ConvertBack(std::string("x")), "x");
}

} // namespace
