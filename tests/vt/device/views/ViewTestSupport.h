/*
 * Gives view tests a device and a control they can steer by hand. FakeDevice turns a report into
 * bytes and passes it to the real device state, so views see changes come by the parsing path;
 * commands going the other way end as text in a RecordingCommandSender. FakeControlVm owns a real
 * panel view model and notifies when its flags change, while plain fields record what the views
 * wrote. Construction order matters in both, since some members are built from others.
 */
#pragma once
// Doubles for the device view tests: a product row, a discovered device's descriptor, a device
// whose state is the framework's real one (reports are fed by hand) and whose commands are
// recorded, and a control view model over the real control panel view model.
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeProductInfo.h"
#include "support/PlainReceiver.h"
#include "support/RunDeferredDeletes.h"
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/IDevice.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/models/impl/DeviceState.h"
#include "vt/device/models/impl/StatusReceiver.h"
#include "vt/device/models/protocol/ReportType.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/device/viewmodels/IControlEx.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/viewmodels/impl/ControlPanelVm.h"
#include "vt/lib/Notifier.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DeviceViewTests
{

namespace Models = Vt::Device::Models;
namespace ViewModels = Vt::Device::ViewModels;
using ViewModels::ToViewId;
using ViewModels::ViewType;

using TestSupport::FakeProductInfo;
using TestSupport::PlainReceiver;
using TestSupport::RunDeferredDeletes;

// A TarnA8 demonstration unit as discovery lists it, of a product row the test can rename.
class FakeDescriptor : public TestSupport::FakeDeviceDescriptor
{
public:
    // The product member is initialised before this body runs, so it can be shared with the base
    // here. Renaming it through the public pointer then shows in the descriptor too.
    FakeDescriptor()
    {
        // The same id as in FakeDevice, so the descriptor and the device speak of one unit.
        m_danteId = 0x1122334455667788ull;
        m_productInfo = product;
        m_friendlyName = "Stage Left";
        m_hostName = "tarn-a8-0a1b2c";
        m_variantId = 2;
        m_dntVersion = 0x1100;
        m_dfuVersion = 0x1203; // 1.2.3
        m_isFake = true;
    }

    std::shared_ptr<FakeProductInfo> product = std::make_shared<FakeProductInfo>("Tarn A8");
};

// Everything the framework's command sender was asked to send, as text.
class RecordingCommandSender final : public Models::ICommandSender
{
public:
    // A command is its word followed by decimal numbers, so a query for report 3 is recorded as
    // "query 3". Tests compare these texts, which makes their wording part of the contract.
    void SendReportQuery(std::uint8_t reportType) override { Add("query " + std::to_string(reportType)); }
    void SendRestoreDefaults(std::uint32_t parts) override { Add("restore " + std::to_string(parts)); }
    void SendSrateChoice(Vt::Device::Types::Srate srate) override { Add("srate " + Num(srate)); }
    void SendClockSourceChoice(Vt::Device::Types::ClockSource source, std::uint8_t argument) override
    {
        Add("clock " + Num(source) + " " + std::to_string(argument));
    }
    void SendAdcFiltering(Vt::Device::Types::AdcFilter filter) override { Add("adc " + Num(filter)); }
    void SendDacFiltering(Vt::Device::Types::DacFilter filter) override { Add("dac " + Num(filter)); }
    void SendChannelName(Vt::Device::Types::IoDirection direction, std::uint8_t channel,
                         std::string_view name) override
    {
        // The name comes last, so spaces in it do no harm: direction 0, channel 3 and "Kick In"
        // give "name 0 3 Kick In".
        Add("name " + Num(direction) + " " + std::to_string(channel) + " " + std::string(name));
    }
    void SendPreset(std::span<const std::uint8_t> data, std::uint8_t generation) override
    {
        // Only the size is kept, not the bytes. Eight bytes of generation 2 give "preset 8 2".
        Add("preset " + std::to_string(data.size()) + " " + std::to_string(generation));
    }

    std::vector<std::string> sent;

private:
    // Going through int makes the text show the number of an enum value, also for a scoped enum,
    // which std::to_string does not accept.
    template <typename E> static std::string Num(E value) { return std::to_string(static_cast<int>(value)); }
    void Add(std::string command) { sent.push_back(std::move(command)); }
};

// What a test may vary in a FakeDevice. The two counts differ by default, so mixing them up shows,
// and the lists of choices start empty.
struct DeviceChoices
{
    std::uint32_t numRx = 4;
    std::uint32_t numTx = 2;
    std::vector<Vt::Device::Types::AdcFilter> adcFilters;
    std::vector<Vt::Device::Types::DacFilter> dacFilters;
    std::vector<Vt::Device::Types::ClockSource> clockSourceChoices;
};

// A device with the framework's real state objects; nothing goes to a network.
class FakeDevice final : public Models::IDevice
{
public:
    explicit FakeDevice(const DeviceChoices& choices = {})
        : m_identity(std::make_shared<Models::Impl::DeviceIdentity>(
              0x1122334455667788ull, "Stage Left", std::make_shared<FakeProductInfo>("Tarn A8"),
              Vt::Common::Endpoint(), Vt::Common::Endpoint(), true)),
          m_info(m_identity, choices.numRx, choices.numTx, choices.adcFilters, choices.dacFilters, {},
                 choices.clockSourceChoices, false, false),
          m_state(std::make_unique<PlainReceiver>(), m_info)
    {
    }

    // Views can subscribe, but nothing in this class raises the event.
    const Vt::Lib::Event<Models::DeviceEvents>& OnDeviceEvent() const override { return m_onDeviceEvent; }
    const Models::IDeviceIdentity& DeviceIdentity() const override { return *m_identity; }
    // The device itself stays connected and alive. Tests of a lost device use
    // FakeControlVm::SetAlive instead.
    Models::ConnectionState ConnectionState() const override { return Models::ConnectionState::Connected; }
    bool IsAlive() const override { return true; }
    Vt::Common::Endpoint MulticastEp() const override { return {}; }
    void SetPassword(std::string_view) override {}
    void SetDesiredExclusiveAccess(bool) override {}
    void SetDesiredNoMeter(bool) override {}
    void Start() override {}
    void Stop() override {}
    void OnPoll(std::uint32_t) override {}
    const Models::DeviceInfo& DeviceInfo() const override { return m_info; }
    Models::ICommandSender& CommandSender() override { return commands; }
    Models::Impl::DeviceState& DeviceState() override { return m_state; }
    void SendNewPassword(std::string_view) override {}
    Vt::Lib::Task<std::shared_ptr<Models::IPreset>> CreatePreset(const std::string& name) override
    {
        // createResult is null until the test sets it, so by default the call completes at once
        // with no preset.
        createdNames.push_back(name);
        return Vt::Lib::Task<std::shared_ptr<Models::IPreset>>::FromResult(createResult);
    }
    Vt::Lib::Task<bool> ApplyPreset(const Models::IPreset&, std::uint32_t selection,
                                    std::int32_t numParts) override
    {
        // Records the selection and the number of parts, but not which preset was passed.
        applied.emplace_back(selection, numParts);
        return Vt::Lib::Task<bool>::FromResult(applyResult);
    }

    // The device's unit report, as if it had arrived.
    void ReportUnit(const Models::Protocol::Raw::UnitReport& unit)
    {
        // The buffer gets its full size first because Write fills existing bytes and does not grow
        // the vector.
        std::vector<std::uint8_t> bytes(Models::Protocol::Raw::UnitReport::Size);
        unit.Write(bytes);
        // The generation is raised before use, so the first report carries 1. Both report methods
        // share the counter, and after 255 it goes on with 0.
        m_state.ParseReport(static_cast<std::uint8_t>(Models::Protocol::ReportType::Device), ++m_generation,
                            bytes);
    }

    // A names report of one direction: every channel's name, length-prefixed.
    void ReportNames(bool inputs, const std::vector<std::string>& names)
    {
        std::vector<std::uint8_t> bytes;
        for (const std::string& name : names)
        {
            // The names "Mic" and "L" become six bytes: 3, M, i, c, 1, L. The length has one byte,
            // so a name may be at most 255 bytes long. An empty name is a single zero.
            bytes.push_back(static_cast<std::uint8_t>(name.size()));
            bytes.insert(bytes.end(), name.begin(), name.end());
        }
        const auto type = inputs ? Models::Protocol::ReportType::InChannelNames
                                 : Models::Protocol::ReportType::OutChannelNames;
        m_state.ParseReport(static_cast<std::uint8_t>(type), ++m_generation, bytes);
    }

    RecordingCommandSender commands;
    // What the preset operations answer, and what they were asked.
    std::shared_ptr<Models::IPreset> createResult;
    bool applyResult = true;
    std::vector<std::string> createdNames;
    std::vector<std::pair<std::uint32_t, std::int32_t>> applied;

private:
    // The identity, the info and the state are each built from the one before, so this order must
    // stay.
    std::shared_ptr<Models::Impl::DeviceIdentity> m_identity;
    Models::DeviceInfo m_info;
    Models::Impl::DeviceState m_state;
    Vt::Lib::Event<Models::DeviceEvents> m_onDeviceEvent;
    std::uint8_t m_generation = 0;
};

// The control view model of a panel, over the real control panel view model; records what the
// views ask of it.
class FakeControlVm final : public Vt::Lib::Notifier, public virtual ViewModels::IControlEx
{
public:
    // The presets view model is not owned, so it has to outlive the control. Null stands for a
    // device without presets.
    explicit FakeControlVm(ViewModels::IPresetsVm* presetsVm = nullptr) : panel(*this, presetsVm) {}

    const ViewModels::IDeviceDescriptorVm& Descriptor() const override { return descriptor; }
    bool IsAlive() const override { return m_isAlive; }
    bool Identify() const override { return m_identify; }
    std::array<bool, 2> PsuState() const override { return {}; }
    std::array<bool, 2> PoeState() const override { return {}; }
    std::array<bool, 2> LinkState() const override { return {}; }
    std::int32_t SampleRate() const override { return 48000; }
    // A plain switch of the test, not derived from the presets view model given to the
    // constructor.
    bool SupportsPresets() const override { return supportsPresets; }
    bool DesiredExclusiveAccess() const override { return exclusive; }
    void SetDesiredExclusiveAccess(bool value) override
    {
        exclusive = value;
        // exclusive holds the latest value, while this list keeps each write, repeated values
        // included. A test can thus see a view writing twice.
        exclusiveWrites.push_back(value);
    }
    // The text is copied into a string, because the view passed in need not stay valid after the
    // call.
    void SetPassword(std::string_view password) override { passwords.emplace_back(password); }
    bool IsAccessGranted() const override { return m_isAccessGranted; }
    std::int32_t FunctionViewId() override { return m_functionViewId; }
    void SetFunctionViewId(std::int32_t viewId) override
    {
        SetAndNotify(m_functionViewId, viewId, "FunctionViewId");
    }
    ViewModels::IControlPanelVm& Navigator() override { return panel; }
    void StartDevice() override { ++starts; }
    void CloseDevice() override { ++closes; }
    void SendNewPassword(std::string_view password) override { newPasswords.emplace_back(password); }

    void SetFunction(std::shared_ptr<ViewModels::IFunction> value) override
    {
        // A new function receives the device name and the alive state at this moment. SetAlive
        // does not pass later changes on to it. Null leaves the control without a function.
        function = std::move(value);
        if (function)
        {
            function->SetDeviceName(descriptor.FriendlyName());
            function->SetIsAlive(m_isAlive);
        }
    }
    // Gives the same panel as Navigator(), so navigation through either is seen by both.
    ViewModels::IControlPanelVm& ControlPanelVm() override { return panel; }

    // These three setters are for the test alone. They notify under the property's name, so views
    // react as they would to a change of the device.
    void SetAlive(bool value) { SetAndNotify(m_isAlive, value, "IsAlive"); }
    void SetIdentify(bool value) { SetAndNotify(m_identify, value, "Identify"); }
    void SetAccessGranted(bool value) { SetAndNotify(m_isAccessGranted, value, "IsAccessGranted"); }

    FakeDescriptor descriptor;
    // Built from this object while it is still under construction: the descriptor is ready, but
    // the flags below are not. The panel's constructor may keep the reference but must not read
    // such state.
    ViewModels::Impl::ControlPanelVm panel;
    std::shared_ptr<ViewModels::IFunction> function;
    bool supportsPresets = true;
    bool exclusive = false;
    std::vector<bool> exclusiveWrites;
    std::vector<std::string> passwords;
    std::vector<std::string> newPasswords;
    int starts = 0;
    int closes = 0;

private:
    bool m_isAlive = true;
    bool m_identify = false;
    bool m_isAccessGranted = true;
    // The operating page is the current function until a view or a test chooses another.
    std::int32_t m_functionViewId = ToViewId(ViewType::OperatingFunction);
};

} // namespace DeviceViewTests
