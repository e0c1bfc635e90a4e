// The discovery pane over the static address list kept in its file.
#include "vt/devicescontrol/views/DiscoverySettings.h"

#include "platform/qt/QtDispatcher.h"
#include "support/ManualClock.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/common/models/impl/LocalFile.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/IDiscoveryManager.h"
#include "vt/discovery/impl/DeviceDetector.h"
#include "vt/discovery/impl/Fake.h"
#include "vt/discovery/viewmodels/impl/DiscoveryVm.h"
#include "vt/discovery/viewmodels/impl/StaticIpListVm.h"
#include "vt/network/SaeaPool.h"
#include "vt/products/ProductManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using Vt::Discovery::DiscoveryMode;
using Vt::Discovery::DiscoverySettings;
using Vt::Discovery::Impl::DeviceDetector;
using Vt::Discovery::ViewModels::Impl::DiscoveryVm;
using Vt::Discovery::ViewModels::Impl::StaticIpListVm;
using Vt::Lib::AppSettings;
using Pane = Vt::DevicesControl::Views::DiscoverySettings;

// A file that does not exist yet reads as an empty vector, so callers can poll for it before the
// first save.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The list file: three reserved words, the count, the addresses in dotted byte order, a false flag.
std::vector<std::uint8_t> ListFile(const std::vector<std::array<std::uint8_t, 4>>& addresses)
{
    // Twelve zero bytes are the three reserved words of four bytes each.
    std::vector<std::uint8_t> bytes(12, 0);
    // The count is a four-byte word with its low byte first; only that byte is filled, which holds
    // for lists of fewer than 256 addresses. One address gives 12 + 4 + 4 + 1 = 21 bytes, an empty
    // list 17.
    bytes.push_back(static_cast<std::uint8_t>(addresses.size()));
    bytes.insert(bytes.end(), 3, 0);
    for (const auto& a : addresses)
        bytes.insert(bytes.end(), a.begin(), a.end());
    bytes.push_back(0);
    return bytes;
}

// Counts what the discovery view model asks of discovery.
class CountingManager final : public Vt::Discovery::IDiscoveryManager
{
public:
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    void Refresh(std::uint32_t) override {}

    int starts = 0;
    int stops = 0;
};

// Runs the real pane, view model, detector and list file together, with settings in memory and the
// file in a temporary folder. The discovery manager is replaced, so its start and stop calls are
// merely counted.
class DiscoveryPaneTest : public ::testing::Test
{
protected:
    // The order is strict: the dispatcher and the settings come first because the later objects
    // rely on them, then the detector restores its list, and the pane comes last, over an
    // activated view model.
    void SetUp() override
    {
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
        AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &AppSettings::Initialise();
        DiscoverySettings::Initialise(*m_setter);
        auto file = std::make_shared<Vt::Common::Models::Impl::LocalFile>(Platform::StorageFile(FilePath()));
        m_detector = std::make_shared<DeviceDetector>(std::make_shared<Vt::Network::SaeaPool>(5, 40), file);
        const auto restored = m_detector->Initialise();
        // The restore finishes asynchronously, and qWaitFor keeps the event loop running
        // meanwhile, so work posted to the UI thread can complete.
        ASSERT_TRUE(QTest::qWaitFor([&] { return restored.IsCompleted(); }, 5000));
        m_products = Vt::Products::ProductManager::Create("", m_clock);
        m_vm =
            std::make_unique<DiscoveryVm>(m_manager, m_products, m_detector,
                                          std::make_shared<StaticIpListVm>(m_detector, *m_setter), *m_setter);
        m_vm->Activate();
        m_pane = std::make_unique<Pane>(*m_vm);
        m_pane->show();
        m_pane->activateWindow();
        // The tests check hasFocus(), which is true only inside the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pane.get()));
    }

    void TearDown() override
    {
        // The pane's last edit may still be on its way back from the file when the test has seen
        // the file's bytes: it ends before the pane goes, so its task holds nothing past the test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane->IsIdle(); }, 5000));
        // The pane was built on a reference to the view model, so it has to go first; the
        // dispatcher is taken away last, when its users are gone.
        m_pane.reset();
        m_vm->Deactivate();
        m_vm.reset();
        m_detector.reset();
        Vt::Common::UiContext::Initialise(nullptr);
    }

    std::filesystem::path FilePath() const { return m_dir / "Discovery.dat"; }

    // Finds a child by its object name, so the names used in these tests must match those the pane
    // gives its widgets.
    template <typename T> T* Find(const char* name) const
    {
        T* child = m_pane->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Texts are in display order, which lets a test check the sorting as well as the content.
    QStringList Listed() const
    {
        QStringList texts;
        const auto* list = Find<QListWidget>("listView");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Add, type, and a final key (Enter or Escape).
    void Type(const QString& text, Qt::Key key)
    {
        // For texts that are accepted, or for Escape: the checks below expect the box to close,
        // which it does not do after a refusal.
        QTest::mouseClick(Find<QPushButton>("buttonAdd"), Qt::LeftButton);
        auto* edit = Find<QLineEdit>("editIp");
        EXPECT_TRUE(edit->isVisible());
        EXPECT_TRUE(edit->hasFocus());
        // The box can still hold text from an earlier use, and the new text must not be added to
        // it.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
        EXPECT_FALSE(edit->isVisible());
        EXPECT_TRUE(Find<QWidget>("addDeletePanel")->isVisible());
    }

    bool WaitForFile(const std::vector<std::uint8_t>& bytes) const
    {
        // Saving goes on after the key press returns, so the file is polled for up to five seconds
        // until all its bytes match.
        return QTest::qWaitFor([&] { return ReadFile(FilePath()) == bytes; }, 5000);
    }

    // Declared first and so destroyed last: the folder outlives everything that may use the file
    // in it.
    Platform::TempDir m_dir;
    AppSettings::ISetter* m_setter = nullptr;
    std::shared_ptr<DeviceDetector> m_detector;
    // Must stay above m_products, which is created with this clock and is released only with the
    // fixture.
    Platform::ManualClock m_clock;
    std::shared_ptr<Vt::Products::IProductManager> m_products;
    std::shared_ptr<CountingManager> m_manager = std::make_shared<CountingManager>();
    std::unique_ptr<DiscoveryVm> m_vm;
    std::unique_ptr<Pane> m_pane;
};

TEST_F(DiscoveryPaneTest, EditsTheStaticListAndItsFile)
{
    EXPECT_FALSE(Find<QWidget>("staticArea")->isVisible()) << "static addresses are off at first";
    // The height with no rows is the base for the check below that the list grows by one row
    // height per address.
    const int emptyHeight = Find<QListWidget>("listView")->maximumHeight();
    Find<QCheckBox>("staticSwitch")->click();
    EXPECT_TRUE(DiscoverySettings::StaticIpsEnable());
    EXPECT_TRUE(Find<QWidget>("staticArea")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("buttonDelete")->isEnabled()) << "nothing selected";

    Type("192.168.1.10", Qt::Key_Return);
    EXPECT_TRUE(Find<QPushButton>("buttonAdd")->hasFocus());
    ASSERT_TRUE(WaitForFile(ListFile({{192, 168, 1, 10}})));
    // Key_Enter is the keypad key and Key_Return the main one; both have to accept the text.
    Type("10.0.0.1", Qt::Key_Enter);
    // The address added second comes first, in the file as in the list: entries are sorted by
    // address, not by time of entry.
    ASSERT_TRUE(WaitForFile(ListFile({{10, 0, 0, 1}, {192, 168, 1, 10}})));
    EXPECT_EQ(Listed(), (QStringList{"10.0.0.1", "192.168.1.10"}));
    EXPECT_EQ(Find<QListWidget>("listView")->maximumHeight(), emptyHeight + 2 * Pane::cRowHeight);

    // Escape closes the box and keeps the text; so does leaving it.
    QTest::mouseClick(Find<QPushButton>("buttonAdd"), Qt::LeftButton);
    Find<QLineEdit>("editIp")->clear();
    QTest::keyClicks(Find<QLineEdit>("editIp"), "172.16.0.9");
    QTest::keyClick(Find<QLineEdit>("editIp"), Qt::Key_Escape);
    EXPECT_FALSE(Find<QLineEdit>("editIp")->isVisible());
    EXPECT_EQ(Find<QLineEdit>("editIp")->text(), "172.16.0.9");
    QTest::mouseClick(Find<QPushButton>("buttonAdd"), Qt::LeftButton);
    // Moving the focus elsewhere closes the box without adding its text, so the list still has two
    // entries.
    Find<QListWidget>("listView")->setFocus();
    EXPECT_FALSE(Find<QLineEdit>("editIp")->isVisible());
    EXPECT_EQ(Listed().size(), 2);

    // Deleting both at once.
    Find<QListWidget>("listView")->selectAll();
    EXPECT_TRUE(Find<QPushButton>("buttonDelete")->isEnabled());
    QTest::mouseClick(Find<QPushButton>("buttonDelete"), Qt::LeftButton);
    // Deleting the last address leaves a file with a count of zero; the file itself is not
    // removed.
    ASSERT_TRUE(WaitForFile(ListFile({})));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(Find<QPushButton>("buttonDelete")->isEnabled());

    // Off: the list is hidden, not cleared.
    Type("10.1.1.1", Qt::Key_Return);
    ASSERT_TRUE(WaitForFile(ListFile({{10, 1, 1, 1}})));
    EXPECT_EQ(Listed(), QStringList{"10.1.1.1"});
    Find<QCheckBox>("staticSwitch")->click();
    EXPECT_FALSE(DiscoverySettings::StaticIpsEnable());
    EXPECT_FALSE(Find<QWidget>("staticArea")->isVisible());
    // The detector still holds the address, so switching static addresses on again has something
    // to show.
    EXPECT_EQ(m_detector->StaticIpBes().size(), 1u);
}

TEST_F(DiscoveryPaneTest, ARefusedTextStaysSelectedInTheOpenBoxWithItsReason)
{
    Find<QCheckBox>("staticSwitch")->click();
    Type("10.0.0.1", Qt::Key_Return);
    ASSERT_TRUE(WaitForFile(ListFile({{10, 0, 0, 1}})));
    // Kept to show after the loop that no refused text changed the file.
    const auto file = ReadFile(FilePath());

    struct Case
    {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"10.0.0", "Not an IPv4 address"},
        {"10.0.0.1.5", "Not an IPv4 address"},
        {"256.1.1.1", "Not an IPv4 address"},
        {"stage-left", "Not an IPv4 address"},
        {"", "Not an IPv4 address"},
        {"0.0.0.0", "Not a device address"},
        {"255.255.255.255", "Not a device address"},
        {"10.0.0.1", "Already in the list"},
        {" 010.000.000.001 ", "Already in the list"},
    };
    auto* edit = Find<QLineEdit>("editIp");
    auto* refusal = Find<QLabel>("refusal");
    for (const auto& c : cases)
    {
        // On the first round the box still holds the accepted 10.0.0.1. Opening it has to select
        // that text, or the typed one would be joined to it.
        QTest::mouseClick(Find<QPushButton>("buttonAdd"), Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromLatin1(c.text)); // replaces the text kept from before
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->isVisible() && edit->hasFocus()) << c.text;
        // The whole refused text is selected, so the next key typed replaces it.
        EXPECT_EQ(edit->selectedText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_TRUE(refusal->isVisible()) << c.text;
        EXPECT_EQ(refusal->text(), QString::fromLatin1(c.reason)) << c.text;
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(edit->isVisible()) << c.text;
        // The empty case depends on this: typing nothing replaces nothing, so the box has to be
        // empty already when it opens.
        EXPECT_TRUE(edit->text().isEmpty()) << "Escape clears a refused text: " << c.text;
        EXPECT_FALSE(refusal->isVisible()) << c.text;
    }
    EXPECT_EQ(Listed(), QStringList{"10.0.0.1"});
    EXPECT_EQ(ReadFile(FilePath()), file);
    EXPECT_FALSE(Find<QLabel>("saveError")->isVisible());

    // Typing over a refused text adds the new address, not the two joined.
    QTest::mouseClick(Find<QPushButton>("buttonAdd"), Qt::LeftButton);
    QTest::keyClicks(edit, "10.0.0");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(refusal->isVisible());
    // If the texts were joined, the box would hold "10.0.010.0.0.2", which would be refused again.
    QTest::keyClicks(edit, "10.0.0.2");
    EXPECT_FALSE(refusal->isVisible()) << "the reason goes with the text";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(edit->isVisible());
    ASSERT_TRUE(WaitForFile(ListFile({{10, 0, 0, 1}, {10, 0, 0, 2}})));
}

TEST_F(DiscoveryPaneTest, AnAddressThatCannotBeSavedIsReportedUntilASaveSucceeds)
{
    Find<QCheckBox>("staticSwitch")->click();
    // A folder where the file should be: every save fails.
    std::filesystem::create_directories(FilePath() / "blocked");
    Type("192.168.1.10", Qt::Key_Return);
    auto* error = Find<QLabel>("saveError");
    // The failed save is reported asynchronously, so the label is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return error->isVisible(); }, 5000));
    // The address stays in the list in memory although it never reached the file.
    EXPECT_EQ(Listed(), QStringList{"192.168.1.10"}) << "kept for this run";
    EXPECT_FALSE(error->text().isEmpty());

    // With the folder gone the path is free again, and the deletion below is the edit that
    // triggers the next save.
    std::filesystem::remove_all(FilePath());
    Find<QListWidget>("listView")->selectAll();
    QTest::mouseClick(Find<QPushButton>("buttonDelete"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error->isVisible(); }, 5000));
    // The error disappeared because of a real save: the file now exists and holds an empty list.
    EXPECT_EQ(ReadFile(FilePath()), ListFile({}));
}

TEST_F(DiscoveryPaneTest, TheDemoSwitchFillsTheDeviceListAndEmptiesItAgain)
{
    // Demo rows whose product the product manager does not know never reach the list, so only the
    // known ones are expected.
    std::size_t known = 0;
    for (const auto& row : Vt::Discovery::Impl::Fake::Infos())
        known += m_products->GetInfo(row.ProductId) != nullptr ? 1 : 0;
    // With no known product the wait for a matching count would succeed at once and prove nothing.
    ASSERT_GT(known, 0u);

    EXPECT_FALSE(Find<QCheckBox>("demoSwitch")->isChecked()) << "demo devices are off at every start";
    EXPECT_EQ(m_vm->FilteredDevices().Count(), 0u);
    Find<QCheckBox>("demoSwitch")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_vm->FilteredDevices().Count() == known; }, 5000))
        << m_vm->FilteredDevices().Count() << " of " << known;
    for (const auto& device : m_vm->FilteredDevices().Items())
        EXPECT_TRUE(device->IsFake()) << device->FriendlyName();

    // Switching off has to remove the demo devices again, and this too happens asynchronously.
    Find<QCheckBox>("demoSwitch")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_vm->FilteredDevices().Count() == 0; }, 5000));
}

TEST_F(DiscoveryPaneTest, TheModeChoiceWritesTheDiscoveryMode)
{
    auto* mode = Find<QComboBox>("modeChoice");
    EXPECT_EQ(mode->count(), 4);
    // The combo index is the numeric value of the mode, so the order of the entries must follow
    // the enum.
    EXPECT_EQ(mode->currentIndex(), static_cast<int>(DiscoveryMode::MdnsMulticast));
    std::vector<std::string> changed;
    // Subscribed only after the initial state has been read, so the one recorded key comes from
    // the choice below. The returned subscription is kept in a variable so that it lasts until the
    // end of the test.
    const auto keys =
        AppSettings::OnChanged().Subscribe([&](const std::string& key) { changed.push_back(key); });
    mode->setCurrentIndex(static_cast<int>(DiscoveryMode::StaticOnly));
    EXPECT_EQ(DiscoverySettings::DiscoveryMode(), DiscoveryMode::StaticOnly);
    EXPECT_EQ(changed, std::vector<std::string>{"discoveryMode"}) << "the discovery manager restarts on it";
}

} // namespace
