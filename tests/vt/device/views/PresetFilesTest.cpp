// Presets exported from one installation's preset manager box and imported through another's,
// over the real presets view model and preset store in a temporary folder; the file pickers
// answer with files of that folder.
#include "InstallationSupport.h"
#include "platform/qt/QtDispatcher.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/device/views/PresetImportBox.h"
#include "vt/device/views/PresetManagerBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace DeviceViewTests
{
namespace
{

using Vt::Device::Views::PresetImportBox;
using Vt::Device::Views::PresetManagerBox;
using Strings = std::vector<std::string>;

// Both installations share the one picker, so a test sets saveFile before an export and openFile
// before an import. The store of each installation has its own subfolder of m_dir, and the
// exchanged file lies beside them.
class PresetFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dispatcher has to be in place before a test builds its view models and boxes.
        // TearDown takes it away again, so the next test starts without this one's.
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
    }
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    // The manager box of an installation, over a control view model of its own.
    std::unique_ptr<PresetManagerBox> ManagerOf(Installation& at, FakeControlVm& control)
    {
        // The panel is put on the manager view first. The tests compare ViewId() later, and "still
        // at the manager" or "back at the manager" means something only from this starting point.
        control.panel.NavigateTo(ViewModels::NavigateTo::PresetManager);
        auto box = std::make_unique<PresetManagerBox>(*at.presets, control.panel, m_picker);
        box->show();
        return box;
    }

    static void Click(const QWidget& box, const char* button)
    {
        // The button is looked up by its object name, so renaming a button in a box means changing
        // the name passed here too.
        QTest::mouseClick(box.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    Platform::TempDir m_dir;
    std::shared_ptr<FakeFilePicker> m_picker = std::make_shared<FakeFilePicker>();
};

TEST_F(PresetFilesTest, ExportThenImportThroughTheBoxes)
{
    const std::filesystem::path file = m_dir / "show.tcpreset";
    Installation here(m_dir / "here");
    FakeControlVm hereControl(here.presets.get());
    here.Create("Show A");
    here.Create("Show B");
    here.Create("Soundcheck");
    {
        auto box = ManagerOf(here, hereControl);
        QListWidget& list = box->ListView();
        ASSERT_EQ(list.count(), 3);
        list.item(0)->setSelected(true);
        // "Soundcheck" in row 2 stays unselected. That is why the import below finds two presets
        // in the file and not three.
        list.item(1)->setSelected(true);
        m_picker->saveFile = Platform::StorageFile(file);
        Click(*box, "buttonExport");
        // The file need not be there when the click returns, so the test keeps the event loop
        // running until it appears, for at most five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(file); }, 5000));
        EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("message"))->text().isEmpty());
        // Selecting rows for the export must leave no marks behind, or a later operation on marked
        // presets would pick them up.
        for (const auto& preset : here.presets->Presets().Items())
            EXPECT_FALSE(preset->IsMarked()) << preset->Name();
    }

    Installation there(m_dir / "there");
    FakeControlVm thereControl(there.presets.get());
    there.Create("Show B"); // stored already: the import would replace it
    // Without this the solid star of row 1 at the end would prove nothing, because "Show B" would
    // have had it before the import.
    there.settings->RemoveFavouritePresetName("Show B");
    auto manager = ManagerOf(there, thereControl);
    m_picker->openFile = Platform::StorageFile(file);
    Click(*manager, "buttonImport");
    // The switch to the import view is the sign that the file has been read, so ImportedPresets()
    // is looked at only after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return thereControl.panel.ViewId() == ToViewId(ViewType::PresetImport); }, 5000));
    ASSERT_EQ(there.presets->ImportedPresets().size(), 2u);

    PresetImportBox import(*there.presets, thereControl.panel);
    import.show();
    QListWidget& rows = import.ListBox();
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.item(0)->text(), "Show A");
    EXPECT_TRUE(rows.item(0)->isSelected());  // a new name
    EXPECT_FALSE(rows.item(1)->isSelected()); // "Show B" is stored already
    rows.item(1)->setSelected(true);
    // isVisible() is true only if the parent is shown as well, which is why the box was shown
    // above.
    EXPECT_TRUE(import.findChild<QWidget*>(QStringLiteral("warning"))->isVisible());
    Click(import, "load");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return thereControl.panel.ViewId() == ToViewId(ViewType::PresetManager); }, 5000));

    // Two names and not three: the imported "Show B" took the place of the stored one.
    EXPECT_EQ(there.Stored(), (Strings{"Show A", "Show B"}));
    EXPECT_TRUE(there.presets->ImportedPresets().empty());
    for (const auto& preset : there.presets->Presets().Items())
        EXPECT_FALSE(preset->IsMarked()) << preset->Name();
    // The manager lists them with solid stars: they became favourites of this device.
    ASSERT_EQ(manager->ListView().count(), 2);
    EXPECT_EQ(manager->Star(0)->text(), QString(QChar(0x2605)));
    EXPECT_EQ(manager->Star(1)->text(), QString(QChar(0x2605)));
}

TEST_F(PresetFilesTest, AFileThatIsNoPresetFileIsReportedInTheManagerBox)
{
    const std::filesystem::path file = m_dir / "notes.tcpreset";
    {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the picker hands it out.
        std::ofstream(file) << "not a preset file";
    }
    Installation here(m_dir / "here");
    FakeControlVm control(here.presets.get());
    auto box = ManagerOf(here, control);
    m_picker->openFile = Platform::StorageFile(file);
    Click(*box, "buttonImport");
    auto* message = box->findChild<QLabel*>(QStringLiteral("message"));
    // The label starts empty and is filled when the import fails, so its text is what the test can
    // wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message->text().isEmpty(); }, 5000));
    EXPECT_EQ(message->text(), "File format error");
    // A failed import must neither move on to the import view nor leave half-read presets behind.
    EXPECT_EQ(control.panel.ViewId(), ToViewId(ViewType::PresetManager));
    EXPECT_TRUE(here.presets->ImportedPresets().empty());
}

} // namespace
} // namespace DeviceViewTests
