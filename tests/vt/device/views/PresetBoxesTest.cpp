// The four preset boxes against a presets view model that answers as each test says.
#include "PresetTestSupport.h"
#include "ViewTestSupport.h"
#include "support/Grab.h"
#include "support/ManualClock.h"
#include "support/RecordingNavigator.h"
#include "vt/controls/ShownButtonText.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/models/StateNotReadError.h"
#include "vt/device/views/Flyout.h"
#include "vt/device/views/PresetApplyBox.h"
#include "vt/device/views/PresetImportBox.h"
#include "vt/device/views/PresetManagerBox.h"
#include "vt/device/views/PresetsBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

using Vt::Device::ViewModels::PresetPart;
using Vt::Device::Views::PresetApplyBox;
using Vt::Device::Views::PresetImportBox;
using Vt::Device::Views::PresetManagerBox;
using Vt::Device::Views::PresetsBox;
using Strings = std::vector<std::string>;

// Looks a child up by its object name at any depth. A wrong name or a type that does not match
// records a failure with the name and yields null, and the test runs on, so callers that use the
// result at once depend on the name being right. The default type serves where only visibility
// matters.
template <typename T = QWidget> T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

using TestSupport::RecordingNavigator;

// Press, release, double click, release: what the window system delivers for a double click.
void DoubleClick(QWidget& widget, QPoint at)
{
    // A mouse event carries the position both within the widget and on the screen; the two must
    // describe the same point.
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    // The second press arrives as a double click event instead of a press, so a widget sees one
    // press, one double click and two releases.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    {
        // The held buttons are those down after the event: none once the left button is released,
        // although the event still names the left button as its cause.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        // The event is delivered before the call returns, so it can live on the stack and its
        // effects can be checked right after.
        QApplication::sendEvent(&widget, &event);
    }
}

// Replaces the selection with the given rows. Each row must exist, because the list gives null for
// a row outside its range. The list passes through the empty selection and each partial one on the
// way, and the box sees those too.
void Select(QListWidget& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

// --- PresetsBox ---------------------------------------------------------------------------

class PresetsBoxTest : public ::testing::Test
{
protected:
    // In a window whose first field holds the focus, as the panel's other controls do.
    void Open()
    {
        // A second call replaces the whole window. The box and the other widgets belong to it
        // through their Qt parents, so the plain pointers below are valid just as long as the
        // window is.
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_outside = new QLineEdit(m_window.get());
        layout->addWidget(m_outside);
        m_box = new PresetsBox(m_vm, m_navigator, m_window.get());
        layout->addWidget(m_box);
        m_window->show();
        m_window->activateWindow();
        // Focus events reach the widgets of an active window, and much of what the box does hangs
        // on gaining or losing the focus. A failed wait leaves this method before the child
        // pointers are set.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        // The focus starts outside the box, so that the first typing makes the name field gain it.
        m_outside->setFocus();
        m_text = Child<QLineEdit>(*m_box, "textBox");
        m_list = Child<QListWidget>(*m_box, "listView");
        m_save = Child<QPushButton>(*m_box, "buttonSave");
        m_message = Child<QLabel>(*m_box, "message");
    }

    // Gives the name field the focus and then types. Gaining the focus makes room for the new
    // name: "Show A" typed over "Unnamed" gives "Show A". If the field has the focus already,
    // nothing is gained and the text is added to what stands there.
    void Type(const char* name)
    {
        m_text->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(m_text, name);
    }

    // Declared before the window and so destroyed after it: the box unloads its view model when it
    // goes, which needs the model still alive.
    FakePresetsVm m_vm;
    RecordingNavigator m_navigator;
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_outside = nullptr;
    PresetsBox* m_box = nullptr;
    QLineEdit* m_text = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_message = nullptr;
};

TEST_F(PresetsBoxTest, WithoutCurrentPresetSavingWaitsForATypedNameAndEnterSavesIt)
{
    Open();
    // The text shown while there is no current preset; it does not count as a name to save under.
    EXPECT_EQ(m_text->text(), "Unnamed");
    EXPECT_FALSE(m_save->isEnabled());
    // Opening the box loads the presets once.
    EXPECT_EQ(m_vm.loads, 1);

    Type("Show A");
    EXPECT_TRUE(m_save->isEnabled());
    QTest::keyClick(m_text, Qt::Key_Return);
    EXPECT_EQ(m_vm.created, Strings{"Show A"});
    EXPECT_EQ(m_text->text(), "Show A"); // the new current preset
    EXPECT_TRUE(m_message->isVisible());
    EXPECT_EQ(m_message->text(), "Preset saved");
    EXPECT_FALSE(m_save->isVisible()); // the buttons make room for the message
    EXPECT_TRUE(m_box->MessageVisible());
    ASSERT_EQ(m_list->count(), 1); // it became a favourite
    EXPECT_EQ(m_list->item(0)->text(), "Show A");

    // A tap on the message ends it early and brings the buttons back.
    QTest::mouseClick(m_message, Qt::LeftButton);
    EXPECT_FALSE(m_message->isVisible());
    EXPECT_TRUE(m_save->isVisible());
}

TEST_F(PresetsBoxTest, ANameIsSavedWithoutItsOuterSpacesAndSpacesAloneAreNoName)
{
    Open();
    Type("   ");
    EXPECT_FALSE(m_save->isEnabled());
    // Enter must obey the same condition as the disabled button, since a key press does not pass
    // through the button.
    QTest::keyClick(m_text, Qt::Key_Return);
    EXPECT_TRUE(m_vm.created.empty());

    // The field still has the focus, so typing again would add to the three spaces. It has to be
    // emptied by hand.
    m_text->clear();
    Type("  Show B ");
    EXPECT_TRUE(m_save->isEnabled());
    QTest::mouseClick(m_save, Qt::LeftButton);
    EXPECT_EQ(m_vm.created, Strings{"Show B"});
    ASSERT_EQ(m_list->count(), 1);
    EXPECT_EQ(m_list->item(0)->text(), "Show B");
}

TEST_F(PresetsBoxTest, APresetKeptInMemoryOnlyIsNeverSaidToBeSaved)
{
    // The two cases show that the failure text decides the message, whichever answer the save
    // itself gave.
    struct Case
    {
        bool stored; // what the store answered: a file that failed, or a stand-in in memory
        const char* failure;
        const char* name;
    };
    // The view model lives through both passes, so each pass saves under its own name and cannot
    // run into the question about overwriting.
    for (const Case c : {Case{false, "No space left on device", "Show B"},
                         Case{true, "the presets file could not be opened", "Show C"}})
    {
        m_vm.createResult = c.stored;
        m_vm.storeFailure = c.failure;
        Open();
        Type(c.name);
        QTest::mouseClick(m_save, Qt::LeftButton);
        EXPECT_EQ(m_message->text().toStdString(), std::string("Saved in memory only: ") + c.failure);
        EXPECT_FALSE(m_box->IsBusy());
        // Closes this pass's box before the next one opens on the same view model.
        m_window.reset();
    }
}

TEST_F(PresetsBoxTest, AFailedSaveSaysSo)
{
    // No failure text is set here, unlike in the memory-only cases, so the plain failure message
    // is expected.
    m_vm.createResult = false;
    Open();
    Type("Show B");
    QTest::mouseClick(m_save, Qt::LeftButton);
    EXPECT_EQ(m_message->text(), "Save FAILED!");
    // The current preset did not change, so the typed name gives way to the text shown without
    // one.
    EXPECT_EQ(m_text->text(), "Unnamed");
    EXPECT_FALSE(m_box->IsBusy());
}

TEST_F(PresetsBoxTest, ASaveWhileTheDevicesSettingsAreNotReadSaysWhy)
{
    // Keeps the save unfinished until the test completes it, which makes the state in between
    // visible.
    m_vm.pendingCreate.emplace();
    Open();
    Type("Show B");
    QTest::mouseClick(m_save, Qt::LeftButton);
    EXPECT_EQ(m_message->text(), "Reading...");
    // The box reacts within this call: the next line reads the new message without running the
    // event loop.
    m_vm.pendingCreate->SetException(std::make_exception_ptr(Vt::Device::Models::StateNotReadError()));
    EXPECT_EQ(m_message->text(), "The device's settings have not all been read yet; try again in a moment");
    // At the width of a panel's control column the message is read whole.
    m_window->resize(300, m_window->height());
    TestSupport::GrabAt(*m_window, 1.0, QStringLiteral("PresetsBoxNotRead"));
    TestSupport::GrabAt(*m_window, 2.0, QStringLiteral("PresetsBoxNotRead"));
    // A label that asks for more width than it has would be cut off; the long text has to fit by
    // wrapping.
    EXPECT_LE(m_message->sizeHint().width(), m_message->width());
    EXPECT_EQ(m_text->text(), "Unnamed");
    EXPECT_EQ(m_list->count(), 0);
    EXPECT_FALSE(m_box->IsBusy());
}

TEST_F(PresetsBoxTest, SavingUnderAStoredNameAsksFirst)
{
    // The preset stored last becomes the current one, so the field opens with "Show B" and typing
    // "Show A" names a different stored preset.
    m_vm.Store("Show A");
    m_vm.Store("Show B");
    Open();
    EXPECT_EQ(m_text->text(), "Show B");

    Type("Show A");
    QTest::mouseClick(m_save, Qt::LeftButton);
    // The box keeps one flyout for its lifetime, so this reference also serves the second round
    // below.
    auto& flyout = m_box->OverwriteFlyout();
    EXPECT_TRUE(flyout.IsOpen());
    EXPECT_TRUE(m_box->IsBusy());
    // Dismissing the question counts as an answer. The box must stop being busy and put the
    // current name back, or no further save could start.
    flyout.Hide(); // dismissed
    EXPECT_TRUE(m_vm.created.empty());
    EXPECT_EQ(m_text->text(), "Show B");
    EXPECT_FALSE(m_box->IsBusy());

    Type("Show A");
    QTest::mouseClick(m_save, Qt::LeftButton);
    // The click below goes to the flyout's button, which makes sense just while the flyout is
    // open.
    ASSERT_TRUE(flyout.IsOpen());
    QTest::mouseClick(flyout.Button(), Qt::LeftButton);
    EXPECT_FALSE(flyout.IsOpen());
    EXPECT_EQ(m_vm.created, Strings{"Show A"});
    EXPECT_EQ(m_text->text(), "Show A");
    EXPECT_EQ(m_list->count(), 2); // replaced, not added
}

TEST_F(PresetsBoxTest, EscapeLeavesTheNameAndTheFocusRestoresIt)
{
    m_vm.Store("Show A");
    Open();
    Type("Other");
    QTest::keyClick(m_text, Qt::Key_Escape);
    // Escape moves the focus to the list, and it is this loss of focus that restores the name. No
    // row is selected by it, so removing and applying stay off.
    EXPECT_TRUE(m_list->hasFocus());
    EXPECT_FALSE(m_box->CanDelete());
    EXPECT_FALSE(m_box->CanAccept());
    // Losing the focus restored the current preset's name, and with it saving.
    EXPECT_EQ(m_text->text(), "Show A");
    EXPECT_TRUE(m_box->CanSave());
}

TEST_F(PresetsBoxTest, SelectionDecidesRemoveAndApply)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B");
    // Added last but listed first: the favourites are sorted, giving row 0 "Gone", row 1 "Show A"
    // and row 2 "Show B".
    m_vm.SetName("Gone", true); // a favourite without a stored preset
    Open();
    ASSERT_EQ(m_list->count(), 3);
    auto* remove = Child<QPushButton>(*m_box, "buttonDelete");
    auto* ok = Child<QPushButton>(*m_box, "buttonOk");
    EXPECT_FALSE(remove->isEnabled());
    // Saving is possible from the start because a current preset supplies the name and no row is
    // selected.
    EXPECT_TRUE(m_save->isEnabled());

    // Two rows can be removed together, but applying needs exactly one, and saving is off while
    // rows are selected.
    Select(*m_list, {1, 2});
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(m_save->isEnabled());

    Select(*m_list, {0}); // "Gone"
    // The button looks at the selection alone, so it is enabled for this row too. The click then
    // finds no stored preset of that name and must not navigate.
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(m_navigator.targets.empty());

    Select(*m_list, {1}); // "Show A"
    QTest::mouseClick(ok, Qt::LeftButton);
    // The apply box takes its preset from here, so it has to be set along with the navigation.
    ASSERT_NE(m_vm.selected, nullptr);
    EXPECT_EQ(m_vm.selected->Name(), "Show A");
    EXPECT_EQ(m_navigator.targets, std::vector<std::int32_t>{ToTarget(ViewModels::NavigateTo::PresetApply)});

    // Removing favourites leaves the stored presets alone.
    Select(*m_list, {1, 2});
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(m_vm.removedFavourites, (Strings{"Show A", "Show B"}));
    ASSERT_EQ(m_list->count(), 1);
    EXPECT_EQ(m_list->item(0)->text(), "Gone");
    EXPECT_EQ(m_vm.presets.Count(), 2u);
}

TEST_F(PresetsBoxTest, LeavingTheListClearsItsSelectionAndADoubleClickOpensTheApplyBox)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B");
    Open();
    m_list->setFocus();
    Select(*m_list, {0});
    // Clearing the selection when the focus leaves is what makes saving possible again.
    m_outside->setFocus(); // somewhere other than the list and its buttons
    EXPECT_TRUE(m_list->selectedItems().isEmpty());
    EXPECT_TRUE(m_box->CanSave());

    m_list->setFocus();
    Select(*m_list, {1});
    // Without this exception, moving to a button would clear the very rows the button is meant to
    // act on.
    Child<QPushButton>(*m_box, "buttonOk")->setFocus(); // the list's own buttons keep it
    EXPECT_EQ(m_list->selectedItems().size(), 1);

    // The rectangle is in the viewport's coordinates, so the double click below is sent to the
    // viewport and not to the list.
    const QRect row = m_list->visualItemRect(m_list->item(1));
    DoubleClick(*m_list->viewport(), row.center());
    ASSERT_NE(m_vm.selected, nullptr);
    EXPECT_EQ(m_vm.selected->Name(), "Show B");
    EXPECT_EQ(m_navigator.targets, std::vector<std::int32_t>{ToTarget(ViewModels::NavigateTo::PresetApply)});
}

TEST_F(PresetsBoxTest, ASaveRunsAlone)
{
    m_vm.pendingCreate.emplace();
    Open();
    Type("Show A");
    QTest::mouseClick(m_save, Qt::LeftButton);
    EXPECT_EQ(m_message->text(), "Reading...");
    EXPECT_TRUE(m_box->IsBusy());
    Type("Show B");
    QTest::keyClick(m_text, Qt::Key_Return); // ignored while busy
    EXPECT_EQ(m_vm.created, Strings{"Show A"});

    // The store already holds the preset by the time the save reports success.
    m_vm.Store("Show A");
    m_vm.pendingCreate->SetResult(true);
    EXPECT_FALSE(m_box->IsBusy());
    EXPECT_EQ(m_message->text(), "Preset saved");
}

TEST_F(PresetsBoxTest, AResultArrivingAfterTheBoxWentTouchesNothing)
{
    m_vm.pendingCreate.emplace();
    Open();
    Type("Show A");
    QTest::mouseClick(m_save, Qt::LeftButton);
    // Deleting the box takes it out of its parent window, so the window does not delete it again.
    // The pointers to its children are invalid from here on.
    delete m_box;
    EXPECT_EQ(m_vm.unloads, 1);
    // There is nothing left to expect on: the test passes if completing the save reaches no freed
    // memory.
    m_vm.pendingCreate->SetResult(true); // must not touch the deleted box
}

// --- PresetApplyBox -------------------------------------------------------------------------

class PresetApplyBoxTest : public ::testing::Test
{
protected:
    // The selected preset and its parts must be in the view model before the box is built from
    // them. Later changes to how an apply ends still take effect, as the tests set those after
    // opening.
    void Open(std::vector<PresetPart> parts, const std::string& presetName = "Show A")
    {
        m_vm.selected = MakePreset(presetName);
        m_vm.parts.parts = std::move(parts);
        // The box measures its message time on this clock, so the tests move time forward by hand
        // and do not wait.
        m_box = std::make_unique<PresetApplyBox>(m_vm, m_control.panel, &m_clock);
        m_box->show();
        m_message = Child<QLabel>(*m_box, "message");
    }

    // Each part gives its name, its type number, whether it is advanced and whether it comes
    // preselected. The types run 0, 1, 3, 2, so that "Mixer" and "Inputs" have a type that differs
    // from their place in the list.
    static std::vector<PresetPart> Mixed()
    {
        return {{"Device", 0, false, false},
                {"Channel names", 1, true, false},
                {"Mixer", 3, false, false},
                {"Inputs", 2, false, false}};
    }

    // Searches by the text as the user sees it, because the button's raw text may hold an escaped
    // "&". A missing name records a failure and gives null.
    QCheckBox* Part(const char* name) const
    {
        for (QCheckBox* box : m_box->PartBoxes())
            if (Vt::Controls::Testing::ShownButtonText(*box) == QString::fromUtf8(name))
                return box;
        ADD_FAILURE() << name;
        return nullptr;
    }

    void Ok() { QTest::mouseClick(Child<QPushButton>(*m_box, "buttonOk"), Qt::LeftButton); }

    // Clock and view models stand before the box so that they outlive it.
    Platform::ManualClock m_clock;
    FakeControlVm m_control;
    FakePresetsVm m_vm;
    std::unique_ptr<PresetApplyBox> m_box;
    QLabel* m_message = nullptr;
};

TEST_F(PresetApplyBoxTest, TheMaskHoldsThePartTypesNotTheirPlaces)
{
    Open(Mixed());
    EXPECT_EQ(Child<QLabel>(*m_box, "presetName")->text(), "Show A");
    // Each check box carries its part's type, and the mask is built from that.
    EXPECT_EQ(Part("Mixer")->property("Tag"), QVariant(3));
    Ok(); // nothing checked: nothing sent, nothing shown
    EXPECT_TRUE(m_vm.parts.selections.empty());
    EXPECT_FALSE(m_message->isVisible());

    Part("Mixer")->setChecked(true);
    Ok();
    // "Mixer" stands at index 2 but has type 3, so the mask is 8; a mask made from places would be
    // 4.
    EXPECT_EQ(m_vm.parts.selections, std::vector<std::uint32_t>{1u << 3});
}

// A part's name is a name, not a caption with a shortcut: its "&" shows, and no key takes it.
TEST_F(PresetApplyBoxTest, APartNameShowsAsTyped)
{
    // Both forms matter: an "&" between spaces and one directly before a letter, where an
    // unescaped "A&B" would become a shortcut on B.
    Open({{"Buttons & pots", 5, false, false}, {"A&B", 6, false, false}}, "Drums & Bass");
    EXPECT_EQ(Child<QLabel>(*m_box, "presetName")->text(), "Drums & Bass");
    for (const char* name : {"Buttons & pots", "A&B"})
    {
        QCheckBox* box = Part(name);
        ASSERT_NE(box, nullptr);
        // An empty sequence means the button's raw text defines no shortcut key.
        EXPECT_TRUE(QKeySequence::mnemonic(box->text()).isEmpty()) << name;
    }
    for (const qreal scale : {1.0, 2.0})
        TestSupport::GrabAt(*m_box, scale, QStringLiteral("apply-box-part-names"));
}

TEST_F(PresetApplyBoxTest, AdvancedPartsWaitBehindTheirButton)
{
    // Both parts are advanced, and "Routing" is preselected as well.
    Open({{"Channel names", 1, true, false}, {"Routing", 4, true, true}});
    auto* advanced = Child<QPushButton>(*m_box, "buttonAdvanced");
    QWidget* advancedPanel = Child(*m_box, "panelAdvanced");
    EXPECT_TRUE(advanced->isVisible());
    EXPECT_FALSE(advancedPanel->isVisible());
    EXPECT_TRUE(Part("Routing")->isChecked()); // preselected parts come checked

    // Clears the preselected part, so that nothing is checked and whatever is checked later comes
    // from the select-all button.
    Part("Routing")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(*m_box, "buttonAll"), Qt::LeftButton);
    EXPECT_FALSE(Part("Channel names")->isChecked()); // hidden panel: select-all leaves it
    QTest::mouseClick(advanced, Qt::LeftButton);
    EXPECT_FALSE(advanced->isVisible());
    EXPECT_TRUE(advancedPanel->isVisible());
    QTest::mouseClick(Child<QPushButton>(*m_box, "buttonAll"), Qt::LeftButton);
    EXPECT_TRUE(Part("Channel names")->isChecked());
    Ok();
    // With the panel open, select-all reaches both parts: bit 1 gives 2 and bit 4 gives 16, so the
    // mask is 18.
    EXPECT_EQ(m_vm.parts.selections, std::vector<std::uint32_t>{(1u << 1) | (1u << 4)});
}

TEST_F(PresetApplyBoxTest, ANormalOnlyPresetHidesTheAdvancedButton)
{
    Open({{"Device", 0, false, false}});
    EXPECT_FALSE(Child(*m_box, "buttonAdvanced")->isVisible());
}

TEST_F(PresetApplyBoxTest, TheResultShowsForThreeSecondsOrUntilATap)
{
    Open(Mixed());
    Part("Device")->setChecked(true);
    Ok();
    EXPECT_TRUE(m_message->isVisible());
    EXPECT_EQ(m_message->text(), "Preset applied");
    EXPECT_FALSE(Child(*m_box, "buttonOk")->isVisible());
    // One millisecond short of three seconds the message still stands; the next step reaches 3000
    // and ends it.
    m_clock.Advance(2999);
    EXPECT_TRUE(m_message->isVisible());
    m_clock.Advance(1);
    EXPECT_FALSE(m_message->isVisible());
    EXPECT_TRUE(Child(*m_box, "buttonOk")->isVisible());

    m_vm.parts.applyResult = false;
    // "Device" is still checked from before, so this sends again without a new choice.
    Ok();
    EXPECT_EQ(m_message->text(), "Send FAILED!");
    // The tap lands on a check box, yet the message goes: the box notices clicks on its children,
    // not just on itself.
    QTest::mouseClick(Part("Mixer"), Qt::LeftButton); // a tap anywhere on the box
    EXPECT_FALSE(m_message->isVisible());
}

TEST_F(PresetApplyBoxTest, MalformedPresetDataIsAFailedSendAndTheBoxStaysUsable)
{
    Open(Mixed());
    m_vm.parts.applyError = "Preset data is malformed";
    Part("Device")->setChecked(true);
    Ok();
    EXPECT_EQ(m_message->text(), "Send FAILED!");
    EXPECT_TRUE(m_message->isVisible());
    EXPECT_FALSE(m_box->IsBusy());
    // Lets the failure message run out, which brings the button back for the second attempt.
    m_clock.Advance(3000);
    m_vm.parts.applyError.reset();
    Ok();
    // Both attempts reached the view model, the failed one included, so the failure did not block
    // the next.
    EXPECT_EQ(m_vm.parts.selections.size(), 2u);
    EXPECT_EQ(m_message->text(), "Preset applied");
}

TEST_F(PresetApplyBoxTest, APresetRefusedByTheDeviceSaysWhy)
{
    Open({{"All settings", 0, false, false}});
    m_vm.parts.pending.emplace();
    Part("All settings")->setChecked(true);
    Ok();
    // This error type carries a text meant for the user, which is shown word for word; malformed
    // data gives the general failure message.
    m_vm.parts.pending->SetException(std::make_exception_ptr(
        Vt::Device::Models::PresetRefusedError("This preset was made on a TarnD with other firmware")));
    EXPECT_EQ(m_message->text(), "This preset was made on a TarnD with other firmware");
    EXPECT_TRUE(m_message->isVisible());
    EXPECT_FALSE(m_box->IsBusy());
}

TEST_F(PresetApplyBoxTest, AnApplyRunsAloneAndItsLateResultIsNotShownOnceUnloaded)
{
    Open(Mixed());
    m_vm.parts.pending.emplace();
    Part("Device")->setChecked(true);
    Ok();
    Ok(); // busy: ignored
    EXPECT_EQ(m_vm.parts.selections.size(), 1u);
    // Hiding unloads the box but leaves it alive. The late result must still end the busy state,
    // while its message is dropped.
    m_box->hide();
    m_vm.parts.pending->SetResult(true);
    EXPECT_FALSE(m_box->MessageVisible());
    EXPECT_FALSE(m_box->IsBusy());
}

TEST_F(PresetApplyBoxTest, BackReturnsToThePresetsBox)
{
    // Puts the panel on the apply view first, so that the view checked at the end is one the Back
    // button moved to.
    m_control.panel.NavigateTo(ViewModels::NavigateTo::PresetApply);
    Open(Mixed());
    QTest::mouseClick(Child<QPushButton>(*m_box, "buttonBack"), Qt::LeftButton);
    EXPECT_EQ(m_control.panel.ViewId(), ToViewId(ViewType::Presets));
}

// --- PresetManagerBox -----------------------------------------------------------------------

class PresetManagerBoxTest : public ::testing::Test
{
protected:
    void Open()
    {
        // The panel starts on the manager's own view, so a test can tell staying there from moving
        // on.
        m_control.panel.NavigateTo(ViewModels::NavigateTo::PresetManager);
        m_box = std::make_unique<PresetManagerBox>(m_vm, m_control.panel, m_picker);
        m_box->show();
        m_list = &m_box->ListView();
    }

    QPushButton* Button(const char* name) const { return Child<QPushButton>(*m_box, name); }
    // The view model's own object for a row. Tests change it to see the box follow, or read it to
    // see what a click did.
    PresetVmPtr Row(std::size_t index) const { return m_vm.presetVms[index]; }

    FakeControlVm m_control;
    FakePresetsVm m_vm;
    // With no file set, the picker answers as if the user had cancelled.
    std::shared_ptr<FakeFilePicker> m_picker = std::make_shared<FakeFilePicker>();
    std::unique_ptr<PresetManagerBox> m_box;
    QListWidget* m_list = nullptr;
};

TEST_F(PresetManagerBoxTest, RowsShowStarsAndFollowTheList)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B", false);
    Open();
    EXPECT_EQ(m_vm.loads, 1);
    ASSERT_EQ(m_list->count(), 2);
    // U+2605 is the filled star of a favourite; U+2606 is the hollow one.
    EXPECT_EQ(m_box->Star(0)->text(), QString(QChar(0x2605)));
    EXPECT_EQ(m_box->Star(1)->text(), QString(QChar(0x2606)));

    // The change is made in the model alone; the star must follow without a reload.
    Row(1)->SetIsFavourite(true);
    EXPECT_EQ(m_box->Star(1)->text(), QString(QChar(0x2605)));
    // The new row takes index 0 and pushes the others down, so stars have to be looked up by their
    // present row.
    m_vm.Store("Show 0", false); // sorts first
    ASSERT_EQ(m_list->count(), 3);
    EXPECT_EQ(m_box->Star(0)->text(), QString(QChar(0x2606)));
    m_box.reset();
    EXPECT_EQ(m_vm.unloads, 1);
}

TEST_F(PresetManagerBoxTest, RowButtonsNeedASelectionImportDoesNot)
{
    m_vm.Store("Show A");
    Open();
    EXPECT_FALSE(Button("buttonExport")->isEnabled());
    EXPECT_FALSE(Button("buttonDelete")->isEnabled());
    EXPECT_FALSE(Button("buttonFavour")->isEnabled());
    EXPECT_TRUE(Button("buttonImport")->isEnabled());
    Select(*m_list, {0});
    EXPECT_TRUE(Button("buttonExport")->isEnabled());
    EXPECT_TRUE(Button("buttonDelete")->isEnabled());
    EXPECT_TRUE(Button("buttonFavour")->isEnabled());
}

TEST_F(PresetManagerBoxTest, FavouriteButtonFollowsTheFirstRowAndTheStarTogglesOneRow)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B", false);
    m_vm.Store("Show C", false);
    Open();
    // Row 0 is a favourite and row 1 is not. The button takes the opposite of the first row's
    // state and gives it to both; toggling each row by itself would have made row 1 a favourite.
    Select(*m_list, {0, 1});
    QTest::mouseClick(Button("buttonFavour"), Qt::LeftButton);
    EXPECT_FALSE(Row(0)->IsFavourite());
    EXPECT_FALSE(Row(1)->IsFavourite());
    EXPECT_TRUE(m_vm.favourites.Items().empty());

    // Row 2 is not selected: a star acts on its own row and leaves the selected ones alone.
    QTest::mouseClick(m_box->Star(2), Qt::LeftButton);
    EXPECT_TRUE(Row(2)->IsFavourite());
    EXPECT_FALSE(Row(1)->IsFavourite());
    EXPECT_EQ(m_vm.singleToggles, 1);
    EXPECT_EQ(m_list->selectedItems().size(), 2); // the star's tap selects nothing
}

TEST_F(PresetManagerBoxTest, DeleteNeedsTheConfirmationAndTakesTheSelectedRows)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B");
    m_vm.Store("Show C");
    Open();
    Select(*m_list, {0, 2});
    QTest::mouseClick(Button("buttonDelete"), Qt::LeftButton);
    auto& flyout = m_box->DeleteFlyout();
    ASSERT_TRUE(flyout.IsOpen());
    EXPECT_TRUE(m_vm.deleted.empty());
    QTest::mouseClick(flyout.Button(), Qt::LeftButton);
    EXPECT_FALSE(flyout.IsOpen());
    // The highest row goes first. Removing row 0 before row 2 would move "Show C" to row 1 and
    // make the remembered index wrong.
    EXPECT_EQ(m_vm.deleted, (Strings{"Show C", "Show A"}));
    ASSERT_EQ(m_list->count(), 1);
}

TEST_F(PresetManagerBoxTest, ExportMarksTheSelectionAndAlwaysUnmarks)
{
    m_vm.Store("Show A");
    m_vm.Store("Show B");
    Open();
    Select(*m_list, {1});
    QTest::mouseClick(Button("buttonExport"), Qt::LeftButton); // the user cancels the picker
    EXPECT_EQ(m_picker->saves, 1);
    EXPECT_TRUE(m_vm.exportedTo.empty());
    EXPECT_EQ(m_picker->lastExtension, ".tcpreset");
    ASSERT_EQ(m_picker->lastChoices.size(), 1u);
    EXPECT_EQ(m_picker->lastChoices[0].name, "Presets");
    EXPECT_EQ(m_picker->lastChoices[0].extensions, Strings{".tcpreset"});

    m_picker->saveFile = Platform::StorageFile("/nowhere/show.tcpreset");
    // A failing export is the case that matters for the marks: they have to be cleared on this
    // path as well.
    m_vm.exportError = "Permission denied";
    QTest::mouseClick(Button("buttonExport"), Qt::LeftButton);
    // The names that were marked at the moment of the export.
    EXPECT_EQ(m_vm.exportedMarks, Strings{"Show B"});
    EXPECT_EQ(Child<QLabel>(*m_box, "message")->text(), "Permission denied");
    for (const PresetPtr& preset : m_vm.presets)
        EXPECT_FALSE(preset->IsMarked()) << preset->Name();

    // A later delete takes only what is selected then.
    Select(*m_list, {0});
    QTest::mouseClick(Button("buttonDelete"), Qt::LeftButton);
    QTest::mouseClick(m_box->DeleteFlyout().Button(), Qt::LeftButton);
    // A mark left over from the export would have put "Show B" in this list too.
    EXPECT_EQ(m_vm.deleted, Strings{"Show A"});
}

TEST_F(PresetManagerBoxTest, ImportOpensTheImportBoxOrShowsWhyNot)
{
    Open();
    QTest::mouseClick(Button("buttonImport"), Qt::LeftButton); // cancelled
    EXPECT_EQ(m_picker->lastFilter, Strings{".tcpreset"});
    EXPECT_TRUE(m_vm.importedFrom.empty());

    m_picker->openFile = Platform::StorageFile("/tmp/other.tcpreset");
    m_vm.importError = "Wrong product";
    QTest::mouseClick(Button("buttonImport"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*m_box, "message")->text(), "Wrong product");
    // A failed import shows its reason and stays on this view, as there is nothing to choose from.
    EXPECT_EQ(m_control.panel.ViewId(), ToViewId(ViewType::PresetManager));

    // The picked file stays set, so the next click takes the same file and differs just in how the
    // import ends.
    m_vm.importError.reset();
    m_vm.importNames = {"Show X"};
    QTest::mouseClick(Button("buttonImport"), Qt::LeftButton);
    EXPECT_EQ(m_control.panel.ViewId(), ToViewId(ViewType::PresetImport));
    EXPECT_EQ(m_vm.imported.size(), 1u);
}

// --- PresetImportBox ------------------------------------------------------------------------

class PresetImportBoxTest : public ::testing::Test
{
protected:
    void Open(std::vector<std::string> names)
    {
        m_vm.importNames = std::move(names);
        // The import must come before the box is built, because the box lists what was imported.
        m_vm.Import(Platform::StorageFile("/tmp/in.tcpreset"));
        m_box = std::make_unique<PresetImportBox>(m_vm, m_navigator);
        m_box->show();
        m_list = &m_box->ListBox();
    }

    bool Selected(int row) const { return m_list->item(row)->isSelected(); }

    FakePresetsVm m_vm;
    RecordingNavigator m_navigator;
    std::unique_ptr<PresetImportBox> m_box;
    QListWidget* m_list = nullptr;
};

TEST_F(PresetImportBoxTest, NewNamesComePreselectedAndAStoredOneWarns)
{
    m_vm.Store("Show B");
    Open({"Show A", "Show B", "Show C"});
    ASSERT_EQ(m_list->count(), 3);
    EXPECT_TRUE(Selected(0));
    // A stored name starts unselected, so loading without any change to the selection overwrites
    // nothing.
    EXPECT_FALSE(Selected(1));
    EXPECT_TRUE(Selected(2));
    EXPECT_TRUE(m_list->item(1)->font().italic()); // stored already
    EXPECT_FALSE(m_list->item(0)->font().italic());
    QWidget* warning = Child(*m_box, "warning");
    auto* load = Child<QPushButton>(*m_box, "load");
    EXPECT_FALSE(warning->isVisible());
    EXPECT_TRUE(load->isEnabled());

    m_list->item(1)->setSelected(true);
    // The warning follows the selection: it shows while a stored name is among the selected rows
    // and goes when that row is deselected.
    EXPECT_TRUE(warning->isVisible());
    m_list->item(1)->setSelected(false);
    EXPECT_FALSE(warning->isVisible());
    m_list->clearSelection();
    EXPECT_FALSE(load->isEnabled());
}

TEST_F(PresetImportBoxTest, LoadStoresTheSelectionAndReturns)
{
    m_vm.Store("Show B");
    Open({"Show A", "Show B", "Show C"});
    // Replaces the preselection, so "Show A" must be left out although it was new, and "Show B" is
    // overwritten by choice.
    Select(*m_list, {1, 2});
    QTest::mouseClick(Child<QPushButton>(*m_box, "load"), Qt::LeftButton);
    EXPECT_EQ(m_vm.merged, (Strings{"Show B", "Show C"}));
    // How often the marks are cleared does not matter, just that it happens; the loop below checks
    // the outcome.
    EXPECT_GE(m_vm.unmarks, 1);
    for (const PresetPtr& preset : m_vm.presets)
        EXPECT_FALSE(preset->IsMarked());
    EXPECT_EQ(m_navigator.targets, std::vector<std::int32_t>{ToTarget(ViewModels::NavigateTo::Previous)});
}

TEST_F(PresetImportBoxTest, CancelDropsTheImport)
{
    Open({"Show A"});
    QTest::mouseClick(Child<QPushButton>(*m_box, "cancel"), Qt::LeftButton);
    // Cancelling empties the pending import and stores none of it, then returns the same way as
    // loading does.
    EXPECT_TRUE(m_vm.imported.empty());
    EXPECT_TRUE(m_vm.merged.empty());
    EXPECT_EQ(m_navigator.targets, std::vector<std::int32_t>{ToTarget(ViewModels::NavigateTo::Previous)});
}

} // namespace
} // namespace DeviceViewTests
