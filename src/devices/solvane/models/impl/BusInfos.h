#pragma once
// What the Solvane's 32 buses are, mono and as stereo pairs: AES3 1-2, headphones A-C (left and
// right), Line 1-5, then Dante 14 to 32 named after the device's Dante transmit channels. Pair 6
// (Line 5 with the first Dante output) has no stereo entry, so each of its buses stays its mono
// entry. UI thread; names follow the framework's names state.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/impl/BusInfo.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <memory>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class BusInfos final : public Vt::Device::Models::IBusInfos
{
public:
    static constexpr const char* cDante = "Dante";
    static constexpr const char* cAes3 = "AES3";
    static constexpr const char* cLine = "Line";
    static constexpr const char* cHp = "HP";

    BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
             SolvaneCommon::Models::IPairingsState& pairingsState);

    std::int32_t Length() const override { return 32; }
    const Vt::Lib::Event<Vt::Device::Models::NameChangeArgs>& OnNameChanged() const override
    {
        return m_onNameChanged;
    }
    const Vt::Lib::Event<std::uint32_t>& OnPairingsChanged() const override
    {
        return m_pairingsState.OnBusPairingReport();
    }
    // Throws std::out_of_range beyond the 32 buses.
    const Vt::Device::Models::IBusInfo& Item(std::int32_t channelNum) const override;
    const Vt::Device::Models::Impl::BusInfo& Mono(std::size_t b) const { return *m_monoBuses.at(b); }
    // None for pair 6.
    const Vt::Device::Models::Impl::BusInfo* Stereo(std::size_t p) const { return m_stereoBuses.at(p).get(); }

private:
    void OnOutputName(std::int32_t channel);

    Vt::Device::Models::IDanteChannelNamesState& m_danteNamesState;
    SolvaneCommon::Models::IPairingsState& m_pairingsState;
    std::vector<std::unique_ptr<Vt::Device::Models::Impl::BusInfo>> m_monoBuses;
    std::vector<std::unique_ptr<Vt::Device::Models::Impl::BusInfo>> m_stereoBuses;
    Vt::Lib::Event<Vt::Device::Models::NameChangeArgs> m_onNameChanged;
    Vt::Device::Models::Impl::UiInvoker m_ui;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::Solvane::Models::Impl
