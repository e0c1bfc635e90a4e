#pragma once
// What a mixer's inputs, buses or outputs are, mono and as stereo pairs, as a model's tables
// give them: channel i reads as the stereo entry of pair i / 2 while that pair is stereo (and
// has one; a pair without leaves each channel its mono entry), else as its mono entry. Inputs
// follow the input pairings and the Dante receive names (renamed on the thread that reports
// them); buses and outputs follow the bus pairings and the Dante transmit names (renamed on the
// UI thread). A name report for a channel outside the Dante channels of the table is ignored.
// Not on the report intake: it relays the names state's events and reads each name when the UI runs.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/IChannelInfos.h"
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

template <typename TInterface, typename TInfo> class ChannelInfos : public TInterface
{
public:
    using Entries = std::vector<std::unique_ptr<TInfo>>;
    enum class Follows
    {
        Inputs,
        Buses,
    };
    struct Tables
    {
        Entries mono;
        Entries stereo; // by pair; null where a pair has no stereo entry
        // The channels named after the Dante channel of the same number.
        std::int32_t firstDante;
        std::int32_t endDante;
    };

    ChannelInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                 Models::IPairingsState& pairingsState, Follows follows, Tables tables)
        : m_danteNamesState(danteNamesState), m_pairingsState(pairingsState), m_follows(follows),
          m_tables(std::move(tables)),
          m_names(follows == Follows::Inputs
                      ? danteNamesState.OnInputNameReport().Subscribe([this](std::int32_t c) { OnName(c); })
                      : danteNamesState.OnOutputNameReport().Subscribe(
                            [this](std::int32_t c) { m_ui.Enqueue([this, c] { OnName(c); }); }))
    {
    }

    std::int32_t Length() const override { return static_cast<std::int32_t>(m_tables.mono.size()); }
    const Vt::Lib::Event<Vt::Device::Models::NameChangeArgs>& OnNameChanged() const override
    {
        return m_onNameChanged;
    }
    const Vt::Lib::Event<std::uint32_t>& OnPairingsChanged() const override
    {
        return m_follows == Follows::Inputs ? m_pairingsState.OnInputPairingReport()
                                            : m_pairingsState.OnBusPairingReport();
    }
    // Throws std::out_of_range beyond the channels.
    const TInfo& Item(std::int32_t channelNum) const override
    {
        if (channelNum < 0 || channelNum >= Length())
            throw std::out_of_range("channelNum");
        const auto pair = static_cast<std::uint32_t>(channelNum) / 2;
        const bool isStereo = m_follows == Follows::Inputs ? m_pairingsState.GetInputPairing(pair)
                                                           : m_pairingsState.GetBusPairing(pair);
        if (isStereo && pair < m_tables.stereo.size() && m_tables.stereo[pair])
            return *m_tables.stereo[pair];
        return *m_tables.mono[static_cast<std::size_t>(channelNum)];
    }
    const TInfo& Mono(std::size_t k) const { return *m_tables.mono.at(k); }
    // None for a pair without a stereo entry.
    const TInfo* Stereo(std::size_t p) const { return m_tables.stereo.at(p).get(); }

private:
    void OnName(std::int32_t channel)
    {
        if (channel < m_tables.firstDante || channel >= m_tables.endDante || channel >= Length())
            return;
        std::string name = (m_follows == Follows::Inputs ? m_danteNamesState.GetInputName(channel)
                                                         : m_danteNamesState.GetOutputName(channel))
                               .value_or("");
        const auto c = static_cast<std::size_t>(channel);
        m_tables.mono[c]->SetName(name);
        if (c % 2 == 0 && c / 2 < m_tables.stereo.size() && m_tables.stereo[c / 2])
            m_tables.stereo[c / 2]->SetName(name);
        m_onNameChanged.Raise({channel, std::move(name)});
    }

    Vt::Device::Models::IDanteChannelNamesState& m_danteNamesState;
    Models::IPairingsState& m_pairingsState;
    Follows m_follows;
    Tables m_tables;
    Vt::Lib::Event<Vt::Device::Models::NameChangeArgs> m_onNameChanged;
    Vt::Device::Models::Impl::UiInvoker m_ui;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::SolvaneCommon::Models::Impl
