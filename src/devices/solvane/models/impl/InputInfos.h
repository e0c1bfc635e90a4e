#pragma once
// What the Solvane's 32 mixer inputs are, mono and as stereo pairs: AES3 1-2, Line 1-5, Aux,
// Mic/Line A-C, then Dante 12 to 32 named after the device's Dante receive channels. A pair the
// device reports as stereo is shown by its stereo entry; pairs 3 (Line 5 with Aux) and 5 (Mic C
// with the first Dante input) have none, so each of their channels stays its mono entry.
// UI thread; names follow the framework's names state.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/device/models/impl/InputInfo.h"

#include <memory>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class InputInfos final : public Vt::Device::Models::IInputInfos
{
public:
    static constexpr const char* cDante = "Dante";
    static constexpr const char* cAes3 = "AES3";
    static constexpr const char* cLine = "Line";
    static constexpr const char* cMic = "Mic";
    static constexpr const char* cMicLine = "Mic/Line";
    static constexpr const char* cAux = "Aux";

    InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
               SolvaneCommon::Models::IPairingsState& pairingsState);

    std::int32_t Length() const override { return 32; }
    const Vt::Lib::Event<Vt::Device::Models::NameChangeArgs>& OnNameChanged() const override
    {
        return m_onNameChanged;
    }
    const Vt::Lib::Event<std::uint32_t>& OnPairingsChanged() const override
    {
        return m_pairingsState.OnInputPairingReport();
    }
    // Throws std::out_of_range beyond the 32 inputs.
    const Vt::Device::Models::IInputInfo& Item(std::int32_t channelNum) const override;
    const Vt::Device::Models::Impl::InputInfo& Mono(std::size_t k) const { return *m_monoInputs.at(k); }
    // None for pairs 3 and 5.
    const Vt::Device::Models::Impl::InputInfo* Stereo(std::size_t p) const
    {
        return m_stereoInputs.at(p).get();
    }

private:
    void OnInputName(std::int32_t channel);

    Vt::Device::Models::IDanteChannelNamesState& m_danteNamesState;
    SolvaneCommon::Models::IPairingsState& m_pairingsState;
    std::vector<std::unique_ptr<Vt::Device::Models::Impl::InputInfo>> m_monoInputs;
    std::vector<std::unique_ptr<Vt::Device::Models::Impl::InputInfo>> m_stereoInputs;
    Vt::Lib::Event<Vt::Device::Models::NameChangeArgs> m_onNameChanged;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::Solvane::Models::Impl
