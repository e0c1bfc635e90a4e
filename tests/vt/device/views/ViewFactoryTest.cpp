// The framework's view factory: exactly its (view id, view model kind) pairs.
#include "vt/device/views/ViewFactory.h"
#include "PresetTestSupport.h"
#include "ViewTestSupport.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

#include <QLabel>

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
    std::optional<Platform::StorageFile> PickSaveFile(const std::string&,
                                                      const std::vector<Platform::FileTypeChoice>&) override
    {
        // An empty answer reads as a cancelled dialog, so a box that did ask would carry on
        // without a file.
        return std::nullopt;
    }
    std::optional<Platform::StorageFile> PickOpenFile(const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
};

class ViewFactoryTest : public ::testing::Test
{
protected:
    ViewFactoryTest()
        : m_device(std::make_shared<FakeDevice>()), m_functions(m_device, 0, m_control.panel),
          m_factory(m_functions, m_control)
    {
        // The picker is handed over before a view is made, so no test of this fixture can bring up
        // a real dialog.
        m_factory.SetFilePicker(std::make_shared<NoFilePicker>());
    }

    // The class of the view made, or "" for none.
    std::string Made(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
    {
        // CreateView returns a plain pointer that the caller owns. The view is destroyed on return
        // and only its class name is kept.
        std::unique_ptr<QWidget> view(m_factory.CreateView(viewId, viewModel));
        return view ? view->metaObject()->className() : "";
    }

    // The order of these members matters. The function factory is built from the device and the
    // control's panel, and the view factory from the function factory and the control, so each
    // must be declared after what it uses.
    FakeControlVm m_control;
    std::shared_ptr<FakeDevice> m_device;
    Vt::Device::ViewModels::Impl::FunctionVmFactory m_functions;
    ViewFactory m_factory;
};

TEST_F(ViewFactoryTest, AnswersExactlyItsPairs)
{
    Vt::Lib::Notifier otherVm; // a view model of another kind counts as none
    // One id can answer differently depending on the view model passed, so a row holds an expected
    // class for the panel's view model and one for none. An empty string means that no view is
    // made.
    struct Row
    {
        ViewType viewId;
        const char* withPanelVm;
        const char* withoutVm;
    };
    // The control of this fixture is built with a null presets view model, while its
    // SupportsPresets() still answers true. The four preset ids must give nothing all the same.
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
    // Each of the 18 rows is tried three times. The foreign view model is held against the same
    // column as null, so DevicePanel is still made for it and Message is not.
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
    // The presets come first because the control keeps only a pointer to them; being destroyed in
    // reverse order, they outlive the control and the factory.
    FakePresetsVm presets;
    FakeControlVm control(&presets);
    auto device = std::make_shared<FakeDevice>();
    Vt::Device::ViewModels::Impl::FunctionVmFactory functions(device, 0, control.panel);
    // No file picker is set on this factory, and the boxes must be made even so.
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
        // The same ids without the panel's view model make nothing, even though the device has
        // presets.
        EXPECT_EQ(factory.CreateView(ToViewId(viewId), nullptr), nullptr) << className;
    }
}

TEST_F(ViewFactoryTest, MessageIsACentredWrappedText)
{
    std::unique_ptr<QWidget> view(m_factory.CreateView(ToViewId(ViewType::Message), &m_control.panel));
    // The cast gives null for any other widget class, and the assertion stops the test there. The
    // unique_ptr goes on owning the label.
    auto* text = qobject_cast<QLabel*>(view.get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(text->wordWrap());
    // Tests the horizontal bit alone, so the vertical alignment is left open.
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text->contentsMargins(), QMargins(0, 20, 0, 0));
}

TEST_F(ViewFactoryTest, EveryFunctionPageGetsANewViewModelThatBecomesTheCurrentFunction)
{
    std::unique_ptr<QWidget> first(m_factory.CreateView(ToViewId(ViewType::AudioSettingsFunction)));
    // Holding the first view model keeps it alive. Otherwise the second could be created at the
    // same address and the comparison below would fail by chance. The first view is kept for the
    // same reason.
    const auto firstVm = m_control.function;
    ASSERT_NE(firstVm, nullptr);
    std::unique_ptr<QWidget> second(m_factory.CreateView(ToViewId(ViewType::AudioSettingsFunction)));
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(m_control.function, firstVm);
    EXPECT_NE(m_control.function, nullptr);

    std::unique_ptr<QWidget> names(m_factory.CreateView(ToViewId(ViewType::ChannelNamesFunction)));
    // Checks the kind of the current function as well: the names page must have put its own view
    // model in place of the audio settings one.
    EXPECT_NE(std::dynamic_pointer_cast<ViewModels::DanteChannels::IFunctionVm>(m_control.function), nullptr);
}

} // namespace
} // namespace DeviceViewTests
