/*
 * Connects one mixer input's strip to the matrix state: slider moves are sent for that input, and
 * reports come back filtered by the input's mask bit. Only volume and pan reports lead to a
 * notification, and only between OnViewLoaded and OnViewUnloaded.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannelVm.h"

#include "devices/halvekfamily/FamilyDefs.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

// The mask has the input's single bit: input 3 gives 0x8. The remainder keeps the shift below 32,
// as a larger one is undefined for a 32-bit value.
MixChannelVm::MixChannelVm(const Models::ModelTables& tables, std::uint32_t productId, std::uint8_t input,
                           Models::IMatrixState& model)
    : m_tables(tables), m_productId(productId), m_input(input), m_model(model),
      m_channelMask(1u << (input % 32u))
{
}

Vt::Device::Types::ChannelPairing MixChannelVm::Pairing() const
{
    return FamilyDefs::PairingOf(m_tables.inputPairings, m_input);
}

void MixChannelVm::OnViewLoaded()
{
    m_reportSubscription = m_model.OnReport().Subscribe(
        [this](Models::MatrixReportType kind, std::uint32_t mask) { OnReport(kind, mask); });
}

void MixChannelVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
}

void MixChannelVm::OnVolumeChanged(std::int32_t, std::int32_t volume)
{
    m_model.SendVolume(m_input, static_cast<std::uint8_t>(volume));
}

void MixChannelVm::OnPanChanged(std::int32_t, std::int32_t pan)
{
    m_model.SendPan(m_input, static_cast<std::int8_t>(pan));
}

void MixChannelVm::OnReport(Models::MatrixReportType kind, std::uint32_t mask)
{
    if ((mask & m_channelMask) == 0)
        return;
    if (kind == Models::MatrixReportType::Volume)
        NotifyChanged(cVolumeProperty);
    else if (kind == Models::MatrixReportType::Pan)
        NotifyChanged(cPanProperty);
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
