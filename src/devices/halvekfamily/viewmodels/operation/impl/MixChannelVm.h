#pragma once
// One mix channel strip's view model over the matrix state: the input's name, meter and pairing
// from the model's tables (the Halvek's by the unit's product id), its volume and pan on the
// state's current bus, refreshed only by the reports whose mask holds the input, while the view
// is shown. The strip does not choose the bus: the panel that lists the strips does.
#include "devices/halvekfamily/models/IMatrixState.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "devices/halvekfamily/viewmodels/operation/IMixChannelVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class MixChannelVm final : public Vt::Lib::Notifier, public virtual IMixChannelVm
{
public:
    // input: the model's MixerInput. The tables and the state outlive the view model.
    MixChannelVm(const Models::ModelTables& tables, std::uint32_t productId, std::uint8_t input,
                 Models::IMatrixState& model);

    std::uint8_t Input() const { return m_input; }
    std::string Label() const override { return m_tables.inputName(m_input, m_productId); }
    Vt::Device::Types::ChannelPairing Pairing() const override;
    std::uint32_t MeterIndex() const override { return m_tables.inputMeter(m_input, m_productId); }
    std::int32_t Volume() const override { return m_model.GetVolume(m_input); }
    std::int32_t Pan() const override { return m_model.GetPan(m_input); }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;
    void OnVolumeChanged(std::int32_t controlId, std::int32_t volume) override;
    void OnPanChanged(std::int32_t controlId, std::int32_t pan) override;

private:
    void OnReport(Models::MatrixReportType kind, std::uint32_t mask);

    const Models::ModelTables& m_tables;
    const std::uint32_t m_productId;
    const std::uint8_t m_input;
    Models::IMatrixState& m_model;
    const std::uint32_t m_channelMask;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
