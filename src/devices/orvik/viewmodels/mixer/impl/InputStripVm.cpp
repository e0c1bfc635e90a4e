/*
 * Data runs one way here: UpdateInputInfo copies the input's info into the strip, and SetIsStereo
 * only sends a request through the pairings state. The constructor makes the first copy, and the
 * subscription held between OnViewLoaded and OnViewUnloaded repeats it when the change mask names
 * this strip's pair.
 */
#include "devices/orvik/viewmodels/mixer/impl/InputStripVm.h"

#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/solvanecommon/Utils.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

// The mask has one bit per input pair: positions 6 and 7 both give pair 3 and mask 8. The & 31
// keeps the shift below 32, beyond which it would be undefined.
InputStripVm::InputStripVm(std::uint32_t position, Vt::Device::Models::IInputInfos& inputInfos,
                           SolvaneCommon::Models::IPairingsState& pairingsState,
                           const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                           const Vt::Common::PotParams& potParams)
    : MeteredStripVm(Vt::Device::Types::StripType::Input, position, init, potParams, "In"),
      m_inputInfos(inputInfos), m_pairingsState(pairingsState), m_inputPairMask(1u << ((position >> 1) & 31u))
{
    SetHasSettings(true);
    InitCloseable(true);
    SetChannelType(
        SolvaneCommon::Utils::ChannelTypeFrom(inputInfos.Item(static_cast<std::int32_t>(position)).Type()));
    UpdateInputInfo();
}

void InputStripVm::SetIsStereo(bool isStereo)
{
    m_pairingsState.SendInputPairing(Position() >> 1, isStereo);
}

void InputStripVm::OnViewLoaded()
{
    m_pairings = m_inputInfos.OnPairingsChanged().Subscribe(
        [this](std::uint32_t changes)
        {
            if ((changes & m_inputPairMask) != 0)
                UpdateInputInfo();
        });
}

void InputStripVm::OnViewUnloaded()
{
    m_pairings.Unsubscribe();
}

// The stereo flag must be stored before SetMeterIndexes, which chooses by it: meter 4 becomes left
// 4 and right 5 for a pair, but the mono index 4 for a single input.
void InputStripVm::UpdateInputInfo()
{
    const auto& info = m_inputInfos.Item(static_cast<std::int32_t>(Position()));
    SetPairing(info.Pairing());
    StoreIsStereo(info.Pairing() != Vt::Device::Types::ChannelPairing::Mono);
    SetMeterIndexes(info.MeterIndex());
    SetChannelName(info.Name());
    UpdateNames(info.TypeName(), info.Id());
}

std::int32_t InputStripVm::GetStripViewType() const
{
    if (IsSettingsOpen())
        return ToViewId(ViewType::InputSettings);
    return ToViewId(ShowMeters() ? ViewType::MeteredInput : ViewType::Input);
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
