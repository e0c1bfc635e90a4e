#pragma once
// A Solvane voice over the device: the family's voice with the compressor type (opcode 28) and
// the switched-out compressor switch (opcode 29). UI thread only.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/viewmodels/operation/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/operation/impl/VoiceVm.h"

namespace Devices::Solvane::ViewModels::Operation::Impl
{

class VoiceVm final : public SolvaneCommon::ViewModels::Operation::Impl::VoiceVm, public virtual IVoiceVm
{
public:
    // The device and the display options outlive the voice.
    VoiceVm(std::uint32_t voiceNumber, Models::Impl::Device& device,
            SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm,
            std::shared_ptr<const Vt::Common::PotParams> potParams);

    bool IsLegacy() const override { return m_isLegacy; }
    std::span<const std::string_view> CompressorTypes() const override;
    std::int32_t CompressorType() const override { return m_compressorType; }
    void SetCompressorType(std::int32_t value) override;
    bool CompressorDisabledOnSwitchedOut() const override { return m_compressorDisableOnSwitchedOut; }
    void SetCompressorDisabledOnSwitchedOut(bool disabled) override;

    // The status's values; each raises its property only on a change.
    void StoreCompressorType(std::int32_t value);
    void StoreCompressorDisabledOnSwitchedOut(bool disabled);

private:
    Models::ICommandSender& m_commandSender;
    bool m_isLegacy;
    bool m_compressorDisableOnSwitchedOut = false;
    std::int32_t m_compressorType = 0;
};

} // namespace Devices::Solvane::ViewModels::Operation::Impl
