// The access, password and configuration boxes against the control view model.
#include "ViewTestSupport.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/views/AccessBox.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/device/views/PasswordBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

using Vt::Device::Views::AccessBox;
using Vt::Device::Views::ConfigBox;
using Vt::Device::Views::PasswordBox;

// Looks through all descendants by object name. A missing child fails the test under its name and
// comes back as null. The default type serves where only visibility matters.
template <typename T = QWidget> T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Sends a key press to the field and tells whether something let it through to the field.
bool KeyReachesField(QLineEdit* field, Qt::Key key, const QString& text = {})
{
    // Key events start out accepted, so the flag is cleared first: it is then set at the end only
    // if something accepted the key on its way. A filter that swallows the key without accepting
    // it leaves it cleared, and the answer is false.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.ignore();
    QCoreApplication::sendEvent(field, &press);
    return press.isAccepted();
}

// The key presses that reach a widget.
class KeyRecorder final : public QObject
{
public:
    // Returning false lets every event go on, so the recorder watches without changing what
    // happens.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    std::vector<int> keys;
};

class AccessBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the box is built, so the box has to pick up the state that is already there
        // and not a later change.
        m_control.exclusive = true;
        m_box = std::make_unique<AccessBox>(m_control);
        m_box->show();
        m_box->activateWindow();
        // A widget reports keyboard focus only in the active window, so the focus checks need this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_box.get()));
        m_field = Child<QLineEdit>(*m_box, "boxPassword");
        m_changed = Child<QLabel>(*m_box, "textPwdChanged");
    }

    // Goes through the button, as a user does, and not through SetIsPasswordOpen.
    void Open()
    {
        QTest::mouseClick(Child<QPushButton>(*m_box, "buttonPassword"), Qt::LeftButton);
        ASSERT_TRUE(m_box->IsPasswordOpen());
    }

    // Declared before the box, which is built on it, and so destroyed after it.
    FakeControlVm m_control;
    std::unique_ptr<AccessBox> m_box;
    QLineEdit* m_field = nullptr;
    QLabel* m_changed = nullptr;
};

TEST_F(AccessBoxTest, ExclusiveSwitchIsBoundBothWays)
{
    auto* toggle = Child<QCheckBox>(*m_box, "switchExclusive");
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(m_control.exclusiveWrites.empty()); // showing the state writes nothing back
    // Clicks near the left edge at half height, where the indicator is. The centre of a wide check
    // box can lie outside the area that reacts to clicks.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(6, toggle->height() / 2));
    EXPECT_EQ(m_control.exclusiveWrites, std::vector<bool>{false});
}

TEST_F(AccessBoxTest, OkSendsTheNewPasswordAndClearsIt)
{
    EXPECT_FALSE(m_field->isVisible());
    // The box itself is on screen, so these two checks show that the entry is hidden while it is
    // closed.
    EXPECT_FALSE(Child(*m_box, "entryPanel")->isVisible());
    Open();
    EXPECT_TRUE(m_field->isVisible());
    EXPECT_FALSE(Child(*m_box, "buttonPassword")->isVisible());
    // Opening has to move the focus as well, so that typing can start without a click into the
    // field.
    EXPECT_TRUE(m_field->hasFocus());
    QTest::keyClicks(m_field, "s3cret");
    QTest::mouseClick(Child<QPushButton>(*m_box, "buttonOk"), Qt::LeftButton);
    EXPECT_EQ(m_control.newPasswords, std::vector<std::string>{"s3cret"});
    EXPECT_FALSE(m_box->IsPasswordOpen());
    EXPECT_TRUE(m_changed->isVisible());
    EXPECT_TRUE(Child(*m_box, "buttonPassword")->isVisible());
    // The password must not linger in the hidden field once it has been handed over.
    EXPECT_TRUE(m_field->text().isEmpty());

    // The confirmation stays until the entry is opened again.
    Open();
    EXPECT_FALSE(m_changed->isVisible());
    EXPECT_TRUE(m_field->text().isEmpty());
}

TEST_F(AccessBoxTest, EnterSendsEscapeAndCancelDoNotAndEveryWayOutClearsTheField)
{
    Open();
    QTest::keyClicks(m_field, "abc");
    // Also the counter-check for the helper: an ordinary key gives true and turns "abc" into
    // "abcd", so the false for Escape below means that the key was taken.
    EXPECT_TRUE(KeyReachesField(m_field, Qt::Key_D, QStringLiteral("d"))); // other keys reach the field
    EXPECT_EQ(m_field->text(), "abcd");
    EXPECT_FALSE(KeyReachesField(m_field, Qt::Key_Escape));
    EXPECT_FALSE(m_box->IsPasswordOpen());
    EXPECT_TRUE(m_control.newPasswords.empty());
    EXPECT_TRUE(m_field->text().isEmpty());

    Open();
    QTest::keyClicks(m_field, "xyz");
    QTest::mouseClick(Child<QPushButton>(*m_box, "buttonCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_box->IsPasswordOpen());
    EXPECT_TRUE(m_control.newPasswords.empty());
    EXPECT_TRUE(m_field->text().isEmpty());

    Open();
    QTest::keyClicks(m_field, "new-one");
    // Return does the same as the OK button: it sends, closes, shows the confirmation and clears
    // the field, and the key itself goes no further.
    EXPECT_FALSE(KeyReachesField(m_field, Qt::Key_Return));
    EXPECT_FALSE(m_box->IsPasswordOpen());
    EXPECT_EQ(m_control.newPasswords, std::vector<std::string>{"new-one"});
    EXPECT_TRUE(m_changed->isVisible());
    EXPECT_TRUE(m_field->text().isEmpty());
}

TEST_F(AccessBoxTest, IsPasswordOpenRaisesOnlyOnAChangeOrNoValue)
{
    std::vector<std::string> raised;
    auto subscription =
        m_box->PropertyChanged().Subscribe([&](std::string_view name) { raised.emplace_back(name); });
    // The entry starts closed, so setting false is no change and raises nothing.
    m_box->SetIsPasswordOpen(false);
    EXPECT_TRUE(raised.empty());
    // No value counts as closed when it is read back, but it raises the event although the entry
    // was closed before. The later true is a real change and makes the second event.
    m_box->SetIsPasswordOpen(std::nullopt);
    EXPECT_EQ(raised, std::vector<std::string>{"IsPasswordOpen"});
    EXPECT_FALSE(m_box->IsPasswordOpen());
    m_box->SetIsPasswordOpen(true);
    EXPECT_EQ(raised.size(), 2u);
}

TEST(PasswordBoxTest, EnterAndOkApplyThePasswordEscapeIsLeftToTheParents)
{
    FakeControlVm control;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without the box's own doing, the focus would go to this button, the first in the chain. That
    // makes the focus check below prove something.
    layout->addWidget(new QPushButton(QStringLiteral("first in the focus chain"), &window));
    auto* box = new PasswordBox(control, &window);
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* field = Child<QLineEdit>(*box, "boxPassword");
    EXPECT_TRUE(field->hasFocus()); // showing the box puts the focus into the field
    QTest::keyClicks(field, "first");
    // Qt has two codes for this key: Key_Enter, usually the one on the keypad, is used here, and
    // Key_Return in the access box test.
    EXPECT_FALSE(KeyReachesField(field, Qt::Key_Enter));
    EXPECT_EQ(control.passwords, std::vector<std::string>{"first"});
    EXPECT_TRUE(field->text().isEmpty());

    QTest::keyClicks(field, "second");
    QTest::mouseClick(Child<QPushButton>(*box, "buttonOk"), Qt::LeftButton);
    EXPECT_EQ(control.passwords, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(field->text().isEmpty());

    // Escape goes on to the field's parents.
    QTest::keyClicks(field, "third");
    // Installed on the box, the field's parent, so it records the keys that travel up from the
    // field. Qt drops a filter by itself when the filter object is destroyed.
    KeyRecorder parent;
    box->installEventFilter(&parent);
    // The helper's answer does not matter here, only what the recorder sees. Escape clears the
    // field and sends nothing, so the count of passwords stays at two.
    KeyReachesField(field, Qt::Key_Escape);
    EXPECT_EQ(parent.keys, std::vector<int>{Qt::Key_Escape});
    EXPECT_EQ(control.passwords.size(), 2u);
    EXPECT_TRUE(field->text().isEmpty());
}

TEST(ConfigBoxTest, RadioGroupFollowsAndWritesFunctionViewId)
{
    FakeControlVm control;
    ConfigBox box(control);
    box.show();
    const auto radios = box.Group().Radios();
    ASSERT_EQ(radios.size(), 3u);
    EXPECT_TRUE(radios[0]->isChecked()); // the operating page
    // Each radio button carries a view id as its tag, and that is the value the group compares
    // with and writes to FunctionViewId.
    EXPECT_EQ(Vt::Controls::RadioGroup::Tag(*radios[1]), QVariant(ToViewId(ViewType::AudioSettingsFunction)));

    QTest::mouseClick(radios[2], Qt::LeftButton, {}, QPoint(6, radios[2]->height() / 2));
    EXPECT_EQ(control.FunctionViewId(), ToViewId(ViewType::ChannelNamesFunction));

    // The other direction: a change in the view model moves the check mark, and the button clicked
    // before loses it.
    control.SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_FALSE(radios[2]->isChecked());
}

} // namespace
} // namespace DeviceViewTests
