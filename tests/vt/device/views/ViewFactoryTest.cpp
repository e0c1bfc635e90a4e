// The framework's view factory: exactly its (view id, view model kind) pairs, and a whole
// panel of a demonstration device built through it.
#include "PresetTestSupport.h"
#include "ViewTestSupport.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/ViewFactory.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace DeviceViewTests
{
namespace
{

using Vt::Device::Views::ViewFactory;

// Counts the file picker's use; the factory's boxes must not open dialogs here.
class NoFilePicker final : public Platform::IFilePicker
{
public:
    std::optional<Platform::StorageFile> PickSaveFile(const std::string&, const std::vector<Platform::FileTypeChoice>&) override
    {
        return std::nullopt;
    }
    std::optional<Platform::StorageFile> PickOpenFile(const std::vector<std::string>&) override { return std::nullopt; }
};

// The window as shown; kept as PNG in the folder TC_GRAB_DIR names, to be looked at.
QImage Grab(QWidget& window, const char* name)
{
    QTest::qWait(0); // let the layouts settle
    const QImage image = window.grab().toImage();
    const QString dir = qEnvironmentVariable("TC_GRAB_DIR");
    if (!dir.isEmpty())
    {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    return image;
}

// A dark panel: most of it is darker than mid grey.
void ExpectDark(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
    EXPECT_GT(dark, (image.width() / 4) * (image.height() / 4) * 8 / 10);
}

class ViewFactoryTest : public ::testing::Test
{
protected:
    ViewFactoryTest()
        : m_device(std::make_shared<FakeDevice>()),
          m_functions(m_device, 0, m_control.panel),
          m_factory(m_functions, m_control)
    {
        m_factory.SetFilePicker(std::make_shared<NoFilePicker>());
    }

    // The class of the view made, or "" for none.
    std::string Made(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
    {
        std::unique_ptr<QWidget> view(m_factory.CreateView(viewId, viewModel));
        return view ? view->metaObject()->className() : "";
    }

    FakeControlVm m_control;
    std::shared_ptr<FakeDevice> m_device;
    Vt::Device::ViewModels::Impl::FunctionVmFactory m_functions;
    ViewFactory m_factory;
};

TEST_F(ViewFactoryTest, AnswersExactlyItsPairs)
{
    Vt::Lib::Notifier otherVm; // a view model of another kind counts as none
    struct Row
    {
        ViewType viewId;
        const char* withPanelVm;
        const char* withoutVm;
    };
    const Row rows[] = {
        {ViewType::None, "", ""},
        {ViewType::DevicePanel, "", "Vt::Device::Views::DevicePanel"},
        {ViewType::Message, "QLabel", ""},
        {ViewType::Dashboard, "", ""},
        {ViewType::Settings, "", ""},
        {ViewType::Configuration, "Vt::Device::Views::ConfigBox", ""},
        {ViewType::Options, "", ""},
        {ViewType::Access, "Vt::Device::Views::AccessBox", ""},
        {ViewType::Password, "Vt::Device::Views::PasswordBox", ""},
        {ViewType::Presets, "", ""}, // this device has no presets
        {ViewType::PresetManager, "", ""},
        {ViewType::PresetApply, "", ""},
        {ViewType::PresetImport, "", ""},
        {ViewType::AudioSettingsFunction, "", "Vt::Device::Views::AudioSettings::Function"},
        {ViewType::ChannelNamesFunction, "", "Vt::Device::Views::ChannelNames::Function"},
        {ViewType::OperatingFunction, "", ""},
        {ViewType::DeviceSpecific, "", ""},
        {static_cast<ViewType>(-1), "", ""},
    };
    for (const Row& row : rows)
    {
        const std::int32_t id = ToViewId(row.viewId);
        EXPECT_EQ(Made(id, &m_control.panel), row.withPanelVm) << "id " << id;
        EXPECT_EQ(Made(id, nullptr), row.withoutVm) << "id " << id;
        EXPECT_EQ(Made(id, &otherVm), row.withoutVm) << "id " << id;
    }
}

TEST(ViewFactoryPresetsTest, PresetBoxesForADeviceWithPresets)
{
    FakePresetsVm presets;
    FakeControlVm control(&presets);
    auto device = std::make_shared<FakeDevice>();
    Vt::Device::ViewModels::Impl::FunctionVmFactory functions(device, 0, control.panel);
    ViewFactory factory(functions, control);
    const std::pair<ViewType, const char*> rows[] = {
        {ViewType::Presets, "Vt::Device::Views::PresetsBox"},
        {ViewType::PresetManager, "Vt::Device::Views::PresetManagerBox"},
        {ViewType::PresetApply, "Vt::Device::Views::PresetApplyBox"},
        {ViewType::PresetImport, "Vt::Device::Views::PresetImportBox"},
    };
    for (const auto& [viewId, className] : rows)
    {
        std::unique_ptr<QWidget> box(factory.CreateView(ToViewId(viewId), &control.panel));
        ASSERT_NE(box, nullptr) << className;
        EXPECT_STREQ(box->metaObject()->className(), className);
        EXPECT_GT(box->minimumHeight(), 0) << className; // the overlay makes room for them
        EXPECT_EQ(factory.CreateView(ToViewId(viewId), nullptr), nullptr) << className;
    }
}

TEST_F(ViewFactoryTest, MessageIsACentredWrappedText)
{
    std::unique_ptr<QWidget> view(m_factory.CreateView(ToViewId(ViewType::Message), &m_control.panel));
    auto* text = qobject_cast<QLabel*>(view.get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(text->wordWrap());
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text->contentsMargins(), QMargins(0, 20, 0, 0));
}

TEST_F(ViewFactoryTest, EveryFunctionPageGetsANewViewModelThatBecomesTheCurrentFunction)
{
    std::unique_ptr<QWidget> first(m_factory.CreateView(ToViewId(ViewType::AudioSettingsFunction)));
    const auto firstVm = m_control.function;
    ASSERT_NE(firstVm, nullptr);
    std::unique_ptr<QWidget> second(m_factory.CreateView(ToViewId(ViewType::AudioSettingsFunction)));
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(m_control.function, firstVm);
    EXPECT_NE(m_control.function, nullptr);

    std::unique_ptr<QWidget> names(m_factory.CreateView(ToViewId(ViewType::ChannelNamesFunction)));
    EXPECT_NE(std::dynamic_pointer_cast<ViewModels::DanteChannels::IFunctionVm>(m_control.function), nullptr);
}

TEST_F(ViewFactoryTest, ADemonstrationDevicesWholePanelLooksFinished)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    m_control.descriptor.ep0 = Vt::Common::Endpoint::Parse("1.2.3.4:41161");
    Models::Protocol::Raw::UnitReport unit;
    unit.sampleRate = 48000;
    unit.clockSource = 0;
    m_device->ReportUnit(unit);
    m_control.SetFunctionViewId(ToViewId(ViewType::ChannelNamesFunction));
    m_device->ReportNames(true, {"Vox", "Gtr", "Keys L", "Keys R"});
    m_device->ReportNames(false, {"Mix L", "Mix R"});

    std::unique_ptr<QWidget> window(m_factory.CreateView(ToViewId(ViewType::DevicePanel)));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(980, 560);
    window->show();
    m_control.panel.NavigateTo(ViewModels::NavigateTo::Configuration);
    m_control.panel.NavigateTo(ViewModels::NavigateTo::Presets);
    m_control.panel.NavigateTo(ViewModels::NavigateTo::Configuration);
    EXPECT_TRUE(panel->SettingsView()->isVisible());
    EXPECT_EQ(panel->SettingsView()->Caption().toString(), "Configuration");
    ASSERT_NE(panel->FunctionPage(), nullptr);
    EXPECT_STREQ(panel->FunctionPage()->metaObject()->className(), "Vt::Device::Views::ChannelNames::Function");
    EXPECT_EQ(m_control.starts, 1);

    ExpectDark(Grab(*window, "DevicePanel"));

    m_control.SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    m_control.panel.NavigateTo(ViewModels::NavigateTo::Access);
    EXPECT_STREQ(panel->FunctionPage()->metaObject()->className(), "Vt::Device::Views::AudioSettings::Function");
    ExpectDark(Grab(*window, "DevicePanelAudio"));
}

} // namespace
} // namespace DeviceViewTests
