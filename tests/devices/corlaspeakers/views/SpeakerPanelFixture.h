#pragma once
// A speaker's panel as its controller builds it, over a real device model of either model on a
// hub without sockets, a settings record in memory and a discovered device's descriptor: reports
// and status go in by hand (through the UI queue), the commands sent come out.
#include "devices/corlaspeakers/SpeakerTestSupport.h"
#include "devices/corlaspeakers/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <QCoreApplication>

namespace CorlaTests
{

class SpeakerPanel
{
public:
    explicit SpeakerPanel(const ModelCase& model, std::string friendlyName = "Desk Monitor")
        : speaker(model.model)
    {
        const auto product =
            model.isCorlaB ? Vt::Products::ProductIds::CorlaB : Vt::Products::ProductIds::Corla;
        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == product)
                descriptor->m_productInfo = row;
        }
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false;
        descriptor->m_dfuVersion = 0x2700;
        controlVm = std::make_shared<Devices::CorlaSpeakers::ViewModels::Impl::ControlVm>(
            speaker.device, descriptor, nullptr, settings);
        functions = std::make_shared<Devices::CorlaSpeakers::ViewModels::Impl::FunctionVmFactory>(
            speaker.device, controlVm->ControlPanelVm());
        views = std::make_shared<Devices::CorlaSpeakers::Views::ViewFactory>(functions, controlVm);
    }
    ~SpeakerPanel()
    {
        views.reset();
        functions.reset();
        controlVm.reset();
        TestSupport::RunDeferredDeletes();
    }

    void Report(const ReportBytes& report) { speaker.Report(++m_generation, report.bytes); }
    void Status(const StatusBytes& status) { speaker.Status(status); }
    // The unit report (type 1) at that sample rate.
    void SampleRate(std::uint32_t hz)
    {
        Vt::Device::Models::Protocol::Raw::UnitReport unit;
        unit.sampleRate = hz;
        Bytes bytes(Vt::Device::Models::Protocol::Raw::UnitReport::Size);
        unit.Write(bytes);
        speaker.Report(++m_generation, bytes, 1);
    }
    // Lets the UI queue and Qt's posted events run.
    void Settle()
    {
        speaker.Take();
        QCoreApplication::sendPostedEvents();
        TestSupport::RunDeferredDeletes();
    }
    std::vector<Bytes> Sent()
    {
        Settle();
        return speaker.TakeCommands();
    }

    Speaker speaker;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<Models::Impl::DeviceSettings> settings = std::make_shared<Models::Impl::DeviceSettings>(
        storage, std::make_shared<TestSupport::PlainProtector>());
    std::shared_ptr<Devices::CorlaSpeakers::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Devices::CorlaSpeakers::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Devices::CorlaSpeakers::Views::ViewFactory> views;

private:
    std::uint8_t m_generation = 0;
};

} // namespace CorlaTests
